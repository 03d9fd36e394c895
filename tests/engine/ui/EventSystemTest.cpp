#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Fingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using test::UiTestScene;

// Reduces hits to names in the order they came, so a test can compare what was hit and the
// stacking in one go. It also checks that each hit's object is the owner of its graphic.
std::vector<std::string> HitNames(const std::vector<UiHit>& hits) {
    std::vector<std::string> names;
    for (const UiHit& hit : hits) {
        EXPECT_EQ(hit.gameObject, &hit.graphic->gameObject());
        names.push_back(hit.gameObject->Name());
    }
    return names;
}

// Three overlapping panels at 540×960 (half the reference): later siblings are on top.
struct Overlap : UiTestScene {
    // In pixels the panels span 0 to 300, 50 to 250 and 100 to 200 on both axes. The base class is
    // constructed before these members, so the canvas and screen size exist when Panel is called.
    Image& back = Panel("back", 0, 0, 600, 600);
    Image& middle = Panel("middle", 100, 100, 400, 400);
    Image& front = Panel("front", 200, 200, 200, 200);
    const Vector2 centre{150, 150};  // screen pixels: canvas (300, 300)

    Overlap() : UiTestScene(540, 960) {}
};

TEST(EventSystemRaycast, ListsEveryGraphicUnderThePointTopmostFirst) {
    Overlap ui;
    EXPECT_EQ(HitNames(ui.events().RaycastAll(ui.centre)),
              (std::vector<std::string>{"front", "middle", "back"}));
    // Pixel (60, 60) is canvas (120, 120): inside middle, which starts at 100, but short of front,
    // which starts at 200. Pixel (400, 400) is canvas (800, 800), beyond all three.
    EXPECT_EQ(HitNames(ui.events().RaycastAll({60, 60})), (std::vector<std::string>{"middle", "back"}));
    EXPECT_TRUE(ui.events().RaycastAll({400, 400}).empty());
}

struct Change {
    const char* what;
    void (*apply)(Overlap&);
};

// What leaves the front graphic where it is but out of a raycast's reach.
const Change kHidingChanges[] = {
    {"not a raycast target", [](Overlap& ui) { ui.front.raycastTarget = false; }},
    {"inactive object", [](Overlap& ui) { ui.front.gameObject().SetActive(false); }},
    {"disabled graphic", [](Overlap& ui) { ui.front.SetEnabled(false); }},
    {"scaled to zero",
     [](Overlap& ui) {
         ui.front.transform().SetLocalScale({0, 0, 1});
     }},
};

TEST(EventSystemRaycast, SkipsWhatCannotBeHit) {
    for (const Change& c : kHidingChanges) {
        Overlap ui;
        c.apply(ui);
        EXPECT_EQ(HitNames(ui.events().RaycastAll(ui.centre)), (std::vector<std::string>{"middle", "back"}))
            << c.what;
    }
}

// The layout is kept between questions; each change that can move or hide an element is
// seen by the next question, whether a frame has passed or not.
TEST(EventSystemRaycast, AKeptLayoutFollowsEveryChangeThatMovesOrHidesAnElement) {
    const Change moves[] = {
        {"moved away",
         [](Overlap& ui) {
             ui.front.GetComponent<RectTransform>()->SetAnchoredPosition({900, 1700});
         }},
        {"shrunk",
         [](Overlap& ui) {
             ui.front.GetComponent<RectTransform>()->SetSizeDelta({1, 1});
         }},
        {"sent to the back", [](Overlap& ui) { ui.front.transform().SetSiblingIndex(0); }},
        {"destroyed", [](Overlap& ui) { ui.scene.DestroyImmediate(ui.front.gameObject()); }},
        {"moved under a hidden parent",
         [](Overlap& ui) {
             GameObject& hidden = ui.scene.CreateObject("hidden");
             hidden.SetActive(false);
             ui.front.transform().SetParent(&hidden.transform());
         }},
        {"screen resized", [](Overlap& ui) { ui.scene.System<Screen>().SetSize(5400, 9600); }},
    };
    std::vector<Change> changes(std::begin(kHidingChanges), std::end(kHidingChanges));
    changes.insert(changes.end(), std::begin(moves), std::end(moves));
    for (const Change& c : changes) {
        Overlap ui;
        ui.Step();
        ASSERT_EQ(HitNames(ui.events().RaycastAll(ui.centre)).front(), "front") << c.what;
        c.apply(ui);
        const std::vector<std::string> hits = HitNames(ui.events().RaycastAll(ui.centre));
        EXPECT_TRUE(hits.empty() || hits.front() != "front") << c.what;
    }
}

TEST(EventSystemRaycast, InactiveParentHidesItsWholeSubtree) {
    UiTestScene ui;
    Image& panel = ui.Panel("panel", 0, 0, 500, 500);
    ui.Panel("button", 10, 10, 100, 100, &panel.transform());
    // Only the parent is switched off. The point lies inside both panels, so the child would be
    // reported if its own active flag alone decided.
    panel.gameObject().SetActive(false);
    EXPECT_TRUE(ui.events().RaycastAll({50, 50}).empty());
}

TEST(EventSystemRaycast, HigherSortingOrderIsOnTopWhateverTheHierarchy) {
    UiTestScene ui;
    Canvas& popup = UiTestScene::MakeCanvas(ui.scene, "Popup", 1080, 1920);
    // The popup is created before the hud, so hierarchy alone would put it underneath; only its
    // order of 10 lifts it to the top.
    popup.sortingOrder = 10;
    ui.Panel("popup panel", 0, 0, 100, 100, &popup.transform());
    Canvas& hud = UiTestScene::MakeCanvas(ui.scene, "Hud", 1080, 1920);
    ui.Panel("hud panel", 0, 0, 100, 100, &hud.transform());
    ui.Panel("base panel", 0, 0, 100, 100);  // on the first canvas, sorting order 0

    EXPECT_EQ(HitNames(ui.events().RaycastAll({50, 50})),
              (std::vector<std::string>{"popup panel", "hud panel", "base panel"}))
        << "equal orders go by hierarchy: the later root is on top";
    popup.SetEnabled(false);
    EXPECT_EQ(HitNames(ui.events().RaycastAll({50, 50})),
              (std::vector<std::string>{"hud panel", "base panel"}));
    // Minus one is below the base canvas's 0, so the hud drops under a canvas that it covered
    // while the two were equal.
    hud.sortingOrder = -1;
    EXPECT_EQ(HitNames(ui.events().RaycastAll({50, 50})),
              (std::vector<std::string>{"base panel", "hud panel"}))
        << "a new sorting order is seen at once";
}

TEST(EventSystemRaycast, SiblingOrderDecidesWhatIsOnTop) {
    Overlap ui;
    // Index 0 makes front the first sibling. It is still hit at the centre, but now comes last.
    ui.front.transform().SetSiblingIndex(0);
    EXPECT_EQ(HitNames(ui.events().RaycastAll(ui.centre)),
              (std::vector<std::string>{"middle", "back", "front"}));
}

TEST(EventSystemPointerOver, MouseIsOverTheUiOnlyAboveARaycastTarget) {
    Overlap ui;
    ui.input.InjectPointerMove({150, 150});
    ui.Step();
    EXPECT_TRUE(ui.events().IsPointerOverGameObject());
    ui.input.InjectPointerMove({400, 400});
    ui.Step();
    EXPECT_FALSE(ui.events().IsPointerOverGameObject());
    // The pointer goes back to a spot that counted as UI at the start, so the panels' flags are
    // the only difference.
    ui.back.raycastTarget = ui.middle.raycastTarget = ui.front.raycastTarget = false;
    ui.input.InjectPointerMove({150, 150});
    ui.Step();
    EXPECT_FALSE(ui.events().IsPointerOverGameObject()) << "decoration does not count as UI";
}

// With no pointer pressing, holding or letting go nothing can be pressed, so the frame does
// not lay the UI out for it; a question that still comes gets the UI as it is when asked.
TEST(EventSystemPointerOver, AFrameWithoutPressesIsAnsweredWhenAsked) {
    Overlap ui;
    ui.input.InjectPointerMove({150, 150});
    ui.Step();
    ui.back.gameObject().SetActive(false);
    ui.middle.gameObject().SetActive(false);
    ui.front.gameObject().SetActive(false);
    EXPECT_FALSE(ui.events().IsPointerOverGameObject()) << "cast at the question, after the UI went";
    ui.back.gameObject().SetActive(true);
    EXPECT_FALSE(ui.events().IsPointerOverGameObject()) << "and that answer holds for the frame";

    ui.input.InjectPointerDown(0, {150, 150});
    ui.Step();
    ui.back.gameObject().SetActive(false);
    EXPECT_TRUE(ui.events().IsPointerOverGameObject()) << "a press is cast for in the frame's own turn";
}

TEST(EventSystemPointerOver, EachTouchIsAnsweredByItsFingerId) {
    Overlap ui;
    ui.input.InjectTouch(3, TouchPhase::Began, {150, 150});
    ui.input.InjectTouch(4, TouchPhase::Began, {400, 400});
    ui.Step();
    EXPECT_TRUE(ui.events().IsPointerOverGameObject(3));
    EXPECT_FALSE(ui.events().IsPointerOverGameObject(4));
    EXPECT_FALSE(ui.events().IsPointerOverGameObject(5)) << "no such finger";

    // The lifting finger stays known through the frame that handles its end, so code reacting to
    // the release can still ask about it. One frame later its id is answered like an unknown one.
    ui.input.InjectTouch(3, TouchPhase::Ended, {150, 150});
    ui.Step();
    EXPECT_TRUE(ui.events().IsPointerOverGameObject(3)) << "still answered on the frame it lifts";
    ui.Step();
    EXPECT_FALSE(ui.events().IsPointerOverGameObject(3));
}

// A system that asks before the EventSystem has had its turn in the frame.
struct EarlyAsker : SceneSystem {
    std::vector<bool> answers;
    void PreUpdate(Scene& scene) override {
        // Records one answer per frame from inside PreUpdate, so the length of the list also tells
        // how many frames have run.
        answers.push_back(scene.System<EventSystem>().IsPointerOverGameObject(0));
    }
};

TEST(EventSystemPointerOver, AnswerIsOfThisFrameWhoeverAsksFirstAndHoldsAllFrame) {
    Scene scene;
    // Requested before Input and EventSystem, so that this system is in the scene ahead of those
    // it depends on.
    EarlyAsker& asker = scene.System<EarlyAsker>();
    Input& input = scene.System<Input>();
    Canvas& canvas = test::UiTestScene::MakeCanvas(scene, "Canvas", 1080, 1920);
    GameObject& panel = scene.CreateObject("panel", &canvas.transform());
    // The default anchors and pivot are central, so the panel spans 340 to 740 by 760 to 1160 and
    // holds the touch at (540, 960).
    panel.AddComponent<RectTransform>().SetSizeDelta({400, 400});
    panel.AddComponent<Image>();
    const Vector2 centre(540, 960);

    input.InjectTouch(0, TouchPhase::Began, centre);
    scene.Step(1.0f / 60);
    input.InjectTouch(0, TouchPhase::Ended, centre);
    scene.Step(1.0f / 60);
    // The first answer is for the frame the finger lands and the second for the frame it lifts. An
    // answer left over from the frame before would make the first one false.
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, true}));

    input.InjectTouch(1, TouchPhase::Began, centre);
    scene.Step(1.0f / 60);
    panel.SetActive(false);  // as a click handler hiding its panel would
    EXPECT_TRUE(scene.System<EventSystem>().IsPointerOverGameObject(1)) << "the frame's answer stands";
    scene.Step(1.0f / 60);
    // Finger 1 has not been lifted, so this turns false because the panel is hidden and not
    // because the finger is gone.
    EXPECT_FALSE(scene.System<EventSystem>().IsPointerOverGameObject(1));
}

TEST(EventSystemPointerOver, RaycastAllSeesTheUiAsItIsNowWhileTheFramesAnswerStands) {
    Overlap ui;
    ui.input.InjectTouch(0, TouchPhase::Began, ui.centre);
    ui.Step();
    ui.front.gameObject().SetActive(false);
    EXPECT_EQ(HitNames(ui.events().RaycastAll(ui.centre)), (std::vector<std::string>{"middle", "back"}));
    ui.middle.GetComponent<RectTransform>()->SetAnchoredPosition({700, 700});
    // At a tenth of its size the back panel is 60 canvas units wide, or 30 pixels, and no longer
    // reaches the centre.
    ui.back.transform().SetLocalScale({0.1f, 0.1f, 1});
    EXPECT_TRUE(ui.events().RaycastAll(ui.centre).empty());
    EXPECT_TRUE(ui.events().IsPointerOverGameObject(0)) << "the frame's answer stands";
    ui.Step();
    EXPECT_FALSE(ui.events().IsPointerOverGameObject(0));
}

TEST(EventSystemPointerOver, FingersLearnWhetherTheyLandedOnTheUi) {
    Overlap ui;
    std::vector<bool> overGui;
    // The handler must be added before the step, since the finger-down event is raised while the
    // frame runs.
    ui.scene.System<Fingers>().OnFingerDown.Add(
        [&](const Finger& f) { overGui.push_back(f.startedOverGui); });
    ui.input.InjectTouch(0, TouchPhase::Began, {150, 150});
    ui.input.InjectTouch(1, TouchPhase::Began, {400, 400});
    ui.Step();
    EXPECT_EQ(overGui, (std::vector<bool>{true, false}));
}

// A button with a label over it, on a panel that is itself a raycast target.
struct ButtonScene : UiTestScene {
    Image& panel = Panel("panel", 0, 0, 1080, 1920);
    // The button covers pixels 50 to 150 by 50 to 100, and its label 60 to 140 by 60 to 90. The
    // label's initialiser uses background, so background has to be declared before it.
    Image& background = Panel("button", 100, 100, 200, 100);
    Button& button = background.gameObject().AddComponent<Button>();
    Text& label = Label();
    int clicks = 0;
    const Vector2 on{100, 75};  // screen pixels at 540×960, over the label
    // Canvas (800, 800) is off the button but still on the panel, so a press here lands on UI that
    // has no Button of its own.
    const Vector2 off{400, 400};

    ButtonScene() : UiTestScene(540, 960) {
        // The handler keeps a pointer to this scene, so the object must not be copied or moved
        // once it is built.
        button.onClick.Add([this] { ++clicks; });
    }

    Text& Label() {
        RectTransform& rt = Element("label", &background.transform(), 20, 20, 160, 60);
        return rt.gameObject().AddComponent<Text>();
    }

    // Queues one button change and runs one frame, so a press and a release made through two calls
    // fall on separate frames.
    void Mouse(bool down, Vector2 at) {
        if (down)
            input.InjectPointerDown(0, at);
        else
            input.InjectPointerUp(0, at);
        Step();
    }
};

TEST(EventSystemButton, MouseDownAndUpOverTheButtonClicksOnce) {
    ButtonScene ui;
    ui.Mouse(true, ui.on);
    EXPECT_EQ(ui.clicks, 0) << "a click needs the release";
    EXPECT_TRUE(ui.button.IsPressed());
    ui.Mouse(false, ui.on);
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_FALSE(ui.button.IsPressed());
    // Idle frames after the release must not repeat the click.
    ui.Step();
    ui.Step();
    EXPECT_EQ(ui.clicks, 1);
}

TEST(EventSystemButton, DownAndUpInjectedBeforeOneFrameStillClick) {
    ButtonScene ui;
    // Both events wait in the queue for the same frame. The press must not be lost just because
    // the button is already up when the frame begins.
    ui.input.InjectPointerDown(0, ui.on);
    ui.input.InjectPointerUp(0, ui.on);
    ui.Step();
    // The count is read after two frames, so the test does not depend on which of them delivers
    // the click.
    ui.Step();
    EXPECT_EQ(ui.clicks, 1);
}

TEST(EventSystemButton, NoClickWhenReleasedElsewhere) {
    ButtonScene ui;
    ui.Mouse(true, ui.on);
    ui.Mouse(false, ui.off);
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_FALSE(ui.button.IsPressed());
}

TEST(EventSystemButton, DragLeavingTheButtonCancelsEvenIfItComesBack) {
    ButtonScene ui;
    ui.Mouse(true, ui.on);
    // Leaving ends the press for good. Coming back with the mouse still held does not start a new
    // one, so the release over the button finds nothing to click.
    ui.input.InjectPointerMove(ui.off);
    ui.Step();
    EXPECT_FALSE(ui.button.IsPressed());
    ui.input.InjectPointerMove(ui.on);
    ui.Step();
    ui.Mouse(false, ui.on);
    EXPECT_EQ(ui.clicks, 0);
}

TEST(EventSystemButton, PressThatStartsElsewhereDoesNotClick) {
    ButtonScene ui;
    // The press belongs to the panel underneath, and moving onto the button while held does not
    // hand it over.
    ui.Mouse(true, ui.off);
    ui.input.InjectPointerMove(ui.on);
    ui.Step();
    ui.Mouse(false, ui.on);
    EXPECT_EQ(ui.clicks, 0);
}

TEST(EventSystemButton, NotInteractableTakesThePressButNeverClicks) {
    ButtonScene ui;
    // This button fills the whole panel, so it would receive the press if the disabled one in
    // front let it through.
    Button& behind = ui.panel.gameObject().AddComponent<Button>();
    int behindClicks = 0;
    behind.onClick.Add([&] { ++behindClicks; });
    ui.button.interactable = false;
    ui.Mouse(true, ui.on);
    EXPECT_FALSE(ui.button.IsPressed());
    ui.Mouse(false, ui.on);
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_EQ(behindClicks, 0) << "the disabled button still covers the one behind it";

    ui.Mouse(true, ui.on);
    // Whether a press counts is settled when it begins, so enabling the button before the release
    // does not rescue it.
    ui.button.interactable = true;  // turned back on mid-press: that press stays void
    ui.Mouse(false, ui.on);
    EXPECT_EQ(ui.clicks, 0);
}

TEST(EventSystemButton, TurningOffWhileHeldCancelsTheClick) {
    ButtonScene ui;
    ui.Mouse(true, ui.on);
    ui.button.interactable = false;
    // A frame has to run while the button is off; the press is then dropped and does not return
    // when the button is enabled again.
    ui.Step();
    ui.button.interactable = true;
    ui.Mouse(false, ui.on);
    EXPECT_EQ(ui.clicks, 0);
}

TEST(EventSystemButton, TouchTapClicksAndCanceledTouchDoesNot) {
    ButtonScene ui;
    ui.input.InjectTouch(7, TouchPhase::Began, ui.on);
    ui.Step();
    ui.input.InjectTouch(7, TouchPhase::Ended, ui.on);
    ui.Step();
    EXPECT_EQ(ui.clicks, 1);

    ui.input.InjectTouch(8, TouchPhase::Began, ui.on);
    ui.Step();
    // The finger is cancelled right over the button, so only the phase tells it from a tap. The
    // count stays at the 1 left by finger 7.
    ui.input.InjectTouch(8, TouchPhase::Canceled, ui.on);
    ui.Step();
    EXPECT_EQ(ui.clicks, 1);
}

TEST(EventSystemButton, EachFingerPressesOnItsOwn) {
    ButtonScene ui;
    ui.input.InjectTouch(0, TouchPhase::Began, ui.on);
    ui.input.InjectTouch(1, TouchPhase::Began, ui.off);
    ui.Step();
    // The release of finger 1 over the button neither clicks nor ends the press that finger 0
    // holds, so presses have to be kept per finger.
    ui.input.InjectTouch(1, TouchPhase::Ended, ui.on);  // finger 1 started elsewhere
    ui.Step();
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_TRUE(ui.button.IsPressed()) << "finger 0 still holds it";
    ui.input.InjectTouch(0, TouchPhase::Ended, ui.on);
    ui.Step();
    EXPECT_EQ(ui.clicks, 1);
}

// The mouse clicks the button on the frame a finger lands elsewhere; the click hides the UI
// under that finger before Fingers hears of it.
TEST(EventSystemButton, AFingerLandingAsAClickHidesTheUiCountsAsOnTheUiLikeItsPointer) {
    ButtonScene ui;
    std::vector<int> landedOnUi;
    ui.scene.System<Fingers>().OnFingerDown.Add([&](const Finger& f) {
        if (f.startedOverGui) landedOnUi.push_back(f.index);
    });
    ui.button.onClick.Add([&] {
        // The button sits beside the panel and not under it, so both must be hidden to leave
        // nothing at the point.
        ui.panel.gameObject().SetActive(false);
        ui.background.gameObject().SetActive(false);
    });
    ui.Mouse(true, ui.on);
    // The release and the touch are queued for the same frame, release first, so the click handler
    // has run by the time the landing is reported.
    ui.input.InjectPointerUp(0, ui.on);
    ui.input.InjectTouch(5, TouchPhase::Began, ui.off);
    ui.Step();
    ASSERT_EQ(ui.clicks, 1);
    EXPECT_TRUE(ui.events().RaycastAll(ui.off).empty()) << "the UI is hidden now";
    EXPECT_TRUE(ui.events().IsPointerOverGameObject(5));
    // The mouse is in the list from its own press one frame earlier, when the UI was still
    // showing. Finger 5 follows with the answer its pointer got, although a raycast at that point
    // now finds nothing.
    EXPECT_EQ(landedOnUi, (std::vector<int>{Fingers::kMouseFingerIndex, 5}));
}

TEST(EventSystemButton, APressOnTheFrameOfAClickSeesWhatTheClickShowed) {
    ButtonScene ui;
    Image& revealed = ui.Panel("revealed", 600, 600, 200, 200);
    Button& other = revealed.gameObject().AddComponent<Button>();
    int otherClicks = 0;
    other.onClick.Add([&] { ++otherClicks; });
    // Hidden before any input arrives, so the touch can reach this button only if the click has
    // shown it first.
    revealed.gameObject().SetActive(false);
    ui.button.onClick.Add([&] { revealed.gameObject().SetActive(true); });
    const Vector2 onRevealed{350, 350};

    ui.Mouse(true, ui.on);
    ui.input.InjectPointerUp(0, ui.on);
    // Pixel (350, 350) is canvas (700, 700), the middle of the revealed panel. Events of one frame
    // are handled in the order they were queued, so the touch must follow the release here.
    ui.input.InjectTouch(3, TouchPhase::Began, onRevealed);
    ui.Step();
    ASSERT_EQ(ui.clicks, 1);
    EXPECT_TRUE(other.IsPressed()) << "the touch came after the click, onto the revealed button";
    ui.input.InjectTouch(3, TouchPhase::Ended, onRevealed);
    ui.Step();
    EXPECT_EQ(otherClicks, 1);
}

TEST(EventSystemButton, HiddenButtonCannotBeClicked) {
    ButtonScene ui;
    ui.background.gameObject().SetActive(false);
    // With the button hidden, the press falls through to the panel behind it.
    ui.Mouse(true, ui.on);
    ui.Mouse(false, ui.on);
    EXPECT_EQ(ui.clicks, 0);
}

}  // namespace
}  // namespace engine
