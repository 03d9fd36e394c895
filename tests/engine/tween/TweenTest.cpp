#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"
#include "tests/common/ExpectedLog.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct TweenFixture : ::testing::Test {
    Scene scene;
    GameObject& box = scene.CreateObject("box");
    Transform& t = box.transform();
    std::vector<std::string> events;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
    // A callback that notes what happened and on which frame.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(scene.time().FrameCount())); };
    }
};

using Events = std::vector<std::string>;

TEST_F(TweenFixture, SpeedBasedTweenLastsDistanceOverSpeed) {
    // Distance 3 at 2 units per second is 1.5 s: frame 90 at 60 Hz, for a float, a vector and a move.
    float value = 1.0f;
    Vector3 vector(0.0f);
    const Tween floats = tween::To(
                             scene, [&] { return value; }, [&](float v) { value = v; }, -2.0f, 2.0f)
                             .SetSpeedBased()
                             .OnComplete(Note("float"));
    // The vector's distance is its length, √(1.8² + 2.4²) = 3, and the float's is |-2 - 1| = 3, so
    // the three tweens must end together.
    const Tween vectors =
        tween::To(
            scene, [&] { return vector; }, [&](Vector3 v) { vector = v; }, Vector3(1.8f, 2.4f, 0.0f), 2.0f)
            .SetSpeedBased()
            .OnComplete(Note("vector"));
    const Tween move =
        tween::DOLocalMove(t, Vector3(0.0f, 0.0f, 3.0f), 2.0f).SetSpeedBased().OnComplete(Note("move"));
    EXPECT_EQ(0.0f, floats.Duration()) << "a speed-based duration is known only once the tween starts";

    // The first step starts the tweens, which is when the distance is measured and the last
    // argument, a speed until now, yields 3 / 2 = 1.5 s.
    Frames(1);
    for (const Tween& tw : {floats, vectors, move}) EXPECT_FLOAT_EQ(1.5f, tw.Duration());
    Frames(88);
    EXPECT_TRUE(events.empty());
    EXPECT_GT(value, -2.0f);
    Frames(1);
    EXPECT_EQ(events, (Events{"float@90", "vector@90", "move@90"}));
    EXPECT_EQ(-2.0f, value);
    EXPECT_EQ(Vector3(1.8f, 2.4f, 0.0f), vector);
    EXPECT_EQ(Vector3(0.0f, 0.0f, 3.0f), t.LocalPosition());
}

TEST_F(TweenFixture, APausedGameHoldsScaledTweensAndWaitsWhileUnscaledOnesPlay) {
    scene.time().SetTimeScale(0.0f);
    const Tween game = tween::DOLocalMove(t, Vector3(1.0f, 0.0f, 0.0f), 0.5f).OnComplete(Note("game"));
    GameObject& menu = scene.CreateObject("menu");
    // SetUpdate(true) puts this tween on unscaled time, which runs on while the time scale is 0.
    const Tween ui = tween::DOLocalMove(menu.transform(), Vector3(1.0f, 0.0f, 0.0f), 0.5f)
                         .SetUpdate(true)
                         .OnComplete(Note("menu"));
    int waited = 0;
    scene.CreateObject("timer").AddComponent<Component>().Invoke(0.25f, [&waited] { ++waited; });
    Frames(60);
    EXPECT_EQ(events, (Events{"menu@30"}));
    EXPECT_EQ(t.LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(waited, 0) << "game-time waits stand still";
    EXPECT_FLOAT_EQ(scene.time().CurrentTime(), 0.0f);
    EXPECT_NEAR(scene.time().UnscaledTimePrecise(), 1.0, 1e-6);

    // Scaled time starts moving at frame 60, so the 0.5 s move ends at frame 90 and the 0.25 s
    // wait runs out on the way.
    scene.time().SetTimeScale(1.0f);
    Frames(30);
    EXPECT_EQ(events, (Events{"menu@30", "game@90"}));
    EXPECT_EQ(waited, 1);
    EXPECT_FALSE(game.IsActive());
    EXPECT_FALSE(ui.IsActive());
}

TEST_F(TweenFixture, DelayThenStartWithTheValueOfThatMomentThenComplete) {
    int updates = 0;
    const Tween tw = tween::DOLocalMove(t, Vector3(10.0f, 0.0f, 0.0f), 1.0f)
                         .SetDelay(0.5f)
                         .SetEase(Ease::Linear)
                         .OnStart(Note("start"))
                         .OnUpdate([&] { ++updates; })
                         .OnComplete(Note("complete"));
    Frames(10);
    t.SetLocalPosition(Vector3(5.0f, 0.0f, 0.0f));  // moved during the delay: the tween starts from here
    // 10 + 19 = 29 frames, one short of the 30 that make up the delay; a waiting tween is active
    // but not playing.
    Frames(19);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_FALSE(tw.IsPlaying());
    EXPECT_EQ(0, updates);
    EXPECT_TRUE(events.empty());

    Frames(1);
    EXPECT_EQ(events, Events{"start@30"});
    EXPECT_TRUE(tw.IsPlaying());
    // The starting frame already counts as an update, at elapsed 0, and writes the start value.
    EXPECT_EQ(1, updates);
    EXPECT_EQ(Vector3(5.0f, 0.0f, 0.0f), t.LocalPosition());

    Frames(30);
    // Halfway from 5, where the delay ended, to 10; had the start been taken at creation this
    // would be 5.
    EXPECT_NEAR(7.5f, t.LocalPosition().x, 1e-4f);
    Frames(30);
    EXPECT_EQ(events, (Events{"start@30", "complete@90"}));
    // Frames 30 to 90, both included.
    EXPECT_EQ(61, updates);
    EXPECT_EQ(Vector3(10.0f, 0.0f, 0.0f), t.LocalPosition());
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenFixture, KillStopsWhereItIsWithoutCompleting) {
    const Tween tw = tween::DOLocalMove(t, Vector3(6.0f, 0.0f, 0.0f), 1.0f)
                         .SetEase(Ease::Linear)
                         .OnComplete(Note("complete"));
    Frames(30);
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
    EXPECT_NEAR(3.0f, t.LocalPosition().x, 1e-4f);
    Frames(60);
    EXPECT_NEAR(3.0f, t.LocalPosition().x, 1e-4f);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenFixture, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    const Tween tw = tween::DOLocalMove(t, Vector3(6.0f, 0.0f, 0.0f), 1.0f)
                         .SetEase(Ease::Linear)
                         .OnComplete(Note("complete"));
    Frames(30);
    tw.Kill(true);
    // Completion runs inside the call: the callback has noted frame 30 before another step is
    // taken.
    EXPECT_EQ(events, Events{"complete@30"});
    EXPECT_EQ(Vector3(6.0f, 0.0f, 0.0f), t.LocalPosition());
    EXPECT_FALSE(tw.IsActive());
    tw.Complete();
    Frames(60);
    EXPECT_EQ(events, Events{"complete@30"});
}

TEST_F(TweenFixture, CompletingDuringTheDelayStartsTheTweenFirst) {
    t.SetLocalPosition(Vector3(1.0f, 0.0f, 0.0f));
    const Tween tw = tween::DOLocalMove(t, Vector3(2.0f, 0.0f, 0.0f), 1.0f)
                         .SetRelative()
                         .SetDelay(1.0f)
                         .OnStart(Note("start"))
                         .OnComplete(Note("complete"));
    Frames(10);
    t.SetLocalPosition(Vector3(4.0f, 0.0f, 0.0f));
    tw.Complete();
    EXPECT_EQ(events, (Events{"start@10", "complete@10"}));
    // The start is read on completion, not at creation: 4 + 2 = 6, where the creation value would
    // give 1 + 2 = 3.
    EXPECT_EQ(Vector3(6.0f, 0.0f, 0.0f), t.LocalPosition()) << "relative to the value when completed";
}

TEST_F(TweenFixture, DestroyedTargetStopsTheTweenWithoutCompleting) {
    struct Case {
        const char* name;
        bool immediate;
        bool genericTween;
    };
    for (const Case c :
         {Case{"deferred, transform tween", false, false}, Case{"immediate, transform tween", true, false},
          Case{"deferred, getter/setter tween", false, true}}) {
        GameObject& doomed = scene.CreateObject("doomed");
        Transform* dt = &doomed.transform();
        // The getter and setter hold a raw pointer to the Transform, so that tween needs doomed as
        // its last argument: the link to the object is what keeps them from being called once dt
        // dangles.
        const Tween tw = c.genericTween
                             ? tween::To(
                                   scene, [dt] { return dt->LocalPosition(); },
                                   [dt](Vector3 p) { dt->SetLocalPosition(p); }, Vector3(5.0f), 1.0f, doomed)
                             : tween::DOMove(*dt, Vector3(5.0f), 1.0f);
        tw.OnComplete(Note(c.name));
        Frames(10);
        if (c.immediate)
            scene.DestroyImmediate(doomed);
        else
            scene.Destroy(doomed);
        Frames(2);
        EXPECT_FALSE(tw.IsActive()) << c.name;
        // Completing now would write to a Transform that is gone; an ended handle must ignore the
        // request.
        tw.Kill(true);
        Frames(60);
        EXPECT_TRUE(events.empty()) << c.name;
        EXPECT_EQ(0u, scene.System<TweenRunner>().ActiveCount()) << c.name;
    }
}

TEST_F(TweenFixture, TargetDestroyedByItsOwnUpdateOnTheLastFrameDoesNotComplete) {
    GameObject& doomed = scene.CreateObject("doomed");
    const Tween tw = tween::DOScale(doomed.transform(), 2.0f, 0.1f).OnComplete(Note("complete"));
    // Attached in a second statement because the callback needs tw itself. It runs before
    // completion is reported, so on the sixth frame, the last of 0.1 s, it destroys the target
    // while the tween is still being advanced, and OnComplete must then stay silent.
    tw.OnUpdate([&] {
        if (tw.Elapsed() >= tw.Duration()) scene.DestroyImmediate(doomed);
    });
    Frames(10);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(events.empty());
}

// A loop is 30 frames. On the boundary frame Restart already shows the next loop's start, 0, while
// Yoyo shows the turning point, 1. After the last loop Restart stays on the end value; Yoyo ends
// where its last loop leads, at 0 after two loops and at 1 after three.
TEST(TweenLoops, RestartOrYoyo) {
    struct Sample {
        int frame;
        float value;
    };
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<Sample> samples;  // of a 0 → 1 linear tween of 0.5 s per loop
        int completeFrame;
        float endValue;
    };
    const Case cases[] = {
        {"restart ×2", 2, LoopType::Restart, {{15, 0.5f}, {30, 0.0f}, {45, 0.5f}}, 60, 1.0f},
        {"yoyo ×2", 2, LoopType::Yoyo, {{15, 0.5f}, {30, 1.0f}, {45, 0.5f}}, 60, 0.0f},
        {"yoyo ×3",
         3,
         LoopType::Yoyo,
         {{15, 0.5f}, {30, 1.0f}, {45, 0.5f}, {60, 0.0f}, {75, 0.5f}},
         90,
         1.0f},
    };
    for (const auto& c : cases) {
        Scene scene;
        float value = 0.0f;
        int completedOn = 0;
        tween::To(
            scene, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { completedOn = static_cast<int>(scene.time().FrameCount()); });
        int frame = 0;
        for (const Sample& s : c.samples) {
            for (; frame < s.frame; ++frame) scene.Step(kFrame);
            EXPECT_NEAR(s.value, value, 1e-4f) << c.name << " at frame " << s.frame;
        }
        // Five frames beyond the end would expose a second completion, which would overwrite
        // completedOn, or a value that moves on.
        for (; frame < c.completeFrame + 5; ++frame) scene.Step(kFrame);
        EXPECT_EQ(c.completeFrame, completedOn) << c.name;
        EXPECT_EQ(c.endValue, value) << c.name;
    }
}

TEST(TweenLoops, EndlessLoopsRunUntilKilledEvenWithoutLength) {
    Scene scene;
    float value = 0.0f;
    float flat = 0.0f;
    bool completed = false;
    const Tween endless = tween::To(
                              scene, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
                              .SetEase(Ease::Linear)
                              .SetLoops(-1, LoopType::Yoyo)
                              .OnComplete([&] { completed = true; });
    // A loop of zero length takes no time, so looping until time is used up would not return from
    // a single step; this tween has to stay alive at its end value instead.
    const Tween instant = tween::To(
                              scene, [&] { return flat; }, [&](float v) { flat = v; }, 1.0f, 0.0f)
                              .SetLoops(-1);
    for (int i = 0; i < 615; ++i) scene.Step(kFrame);  // 20 loops and a half
    EXPECT_TRUE(endless.IsActive());
    EXPECT_TRUE(instant.IsActive());
    EXPECT_NEAR(0.5f, value, 1e-3f);
    EXPECT_EQ(1.0f, flat);
    endless.Kill();
    instant.Kill();
    scene.Step(kFrame);
    EXPECT_FALSE(completed);
    EXPECT_EQ(0u, scene.System<TweenRunner>().ActiveCount());
}

TEST_F(TweenFixture, CurveEasesOverItsKeyRangeAndMayEndAwayFromOne) {
    float straight = 0.0f;
    float hop = 0.0f;
    // The key times 0 to 2 are stretched over the tween's 1 s: half time reads the curve at 1,
    // which gives 0.5 and so 5.
    tween::To(
        scene, [&] { return straight; }, [&](float v) { straight = v; }, 10.0f, 1.0f)
        .SetEase(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
    // This curve ends on 0, so the tween ends on its start value, 0, and not on 10: the curve's
    // last key decides, not the end value passed in.
    tween::To(
        scene, [&] { return hop; }, [&](float v) { hop = v; }, 10.0f, 1.0f)
        .SetEase(AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    Frames(30);
    EXPECT_NEAR(5.0f, straight, 1e-4f);
    EXPECT_NEAR(10.0f, hop, 1e-4f);
    Frames(30);
    EXPECT_EQ(10.0f, straight);
    EXPECT_EQ(0.0f, hop);
}

TEST_F(TweenFixture, ReportsMisuse) {
    testing_support::ExpectedLog log;
    float linear = 0.0f;
    float looped = 0.0f;
    float unmoving = 0.0f;
    auto make = [&](float& value, float duration) {
        return tween::To(
            scene, [&value] { return value; }, [&value](float v) { value = v; }, 3.0f, duration);
    };

    // An empty curve is refused with an error and the ease set before it stays, which the halfway
    // value of 1.5 below confirms.
    const Tween kept = make(linear, 1.0f).SetEase(Ease::Linear).SetEase(AnimationCurve{});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "curve without keys"));
    make(looped, 1.0f).SetLoops(0).OnComplete(Note("loops"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "loops of 0"));
    // Without a speed no duration can be derived from the distance of 3; the error comes once the
    // tween starts, hence the step before the log is checked.
    make(unmoving, 0.0f).SetSpeedBased().OnComplete(Note("no speed"));
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "speed of 0"));
    EXPECT_EQ(events, Events{"no speed@1"}) << "a speed-based tween without speed jumps to its end";
    EXPECT_EQ(3.0f, unmoving);

    // Too late, as frame 1 has started the tween: the call warns and changes nothing.
    kept.SetDelay(1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "delay set after the tween started"));
    Frames(29);
    EXPECT_NEAR(1.5f, linear, 1e-4f) << "still linear and undelayed";
    Frames(30);
    EXPECT_EQ(events, (Events{"no speed@1", "loops@60"})) << "loops below 1 play once";
}

TEST(TweenHandle, EmptyAndEndedHandlesAreHarmless) {
    Scene scene;
    float value = 0.0f;
    const Tween ended = tween::To(
        scene, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.0f);
    scene.Step(kFrame);
    for (const Tween& tw : {Tween{}, ended}) {
        bool called = false;
        // A chain on a dead handle runs to its end without effect, and Kill(true) does not reach
        // the callback just passed in.
        tw.SetEase(Ease::OutBack).SetDelay(1.0f).SetLoops(3).OnComplete([&] { called = true; }).Kill(true);
        tw.Complete();
        EXPECT_FALSE(tw.IsActive());
        EXPECT_FALSE(tw.IsPlaying());
        EXPECT_EQ(0.0f, tw.Elapsed());
        EXPECT_EQ(0.0f, tw.Duration());
        EXPECT_FALSE(called);
    }
}

TEST(TweenHandle, NeverReachesALaterTween) {
    Scene scene;
    float value = 0.0f;
    auto make = [&] {
        return tween::To(
            scene, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f);
    };
    const Tween first = make();
    first.Kill();
    scene.Step(kFrame);
    const Tween second = make();
    EXPECT_NE(first, second);
    // The second Kill goes through a stale handle. Should the runner reuse the first tween's place
    // for the second, this must still not end it.
    first.Kill();
    EXPECT_TRUE(second.IsActive());
}

TEST(TweenHandle, OutlivesItsScene) {
    Tween kept;
    bool called = false;
    {
        // Owned by this block, so the scene and its tweens are gone at the closing brace while
        // kept still refers to one of them.
        auto scene = std::make_unique<Scene>();
        GameObject& box = scene->CreateObject("box");
        kept = tween::DOScale(box.transform(), 2.0f, 1.0f).OnComplete([&] { called = true; });
        scene->Step(kFrame);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    kept.Complete();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
