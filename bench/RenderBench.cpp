// Cost of drawing a frame with the GL renderer at the phone's 1080×1920 on the software
// renderer (the offscreen driver): an empty café frame (a camera over nothing: the clear,
// the frame's picture and its copy into the window) against a busy café (200 lit shapes, most
// of them boxes, 30 sprites, a HUD of 10 labels on panels), median frame time side by side,
// and the time from nothing to the first drawn frame.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/art/IconArt.h"

namespace {

using Clock = std::chrono::steady_clock;

// The driver variable is set, overwriting any inherited value, before SdlPlatform::Create runs.
// The result may be null, so callers test it and pass the error text on to the benchmark.
std::unique_ptr<engine::SdlPlatform> OpenPhoneSizedWindow(std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlOptions options;
    options.width = 1080;
    options.height = 1920;
    options.hidden = true;
    options.icons = &Brimvale::IconArt::Icons();
    return engine::SdlPlatform::Create(options, error);
}

// The café's camera, looking down at the counter.
void AddCamera(engine::Scene& scene) {
    using namespace engine;
    GameObject& eye = scene.CreateObject("Camera");
    eye.SetTag(Camera::kMainCameraTag);
    auto& camera = eye.AddComponent<Camera>();
    camera.backgroundColor = FromHex(0xF3E3CCFF);
    eye.transform().SetPosition({0.0f, 14.0f, -11.0f});
    eye.transform().LookAt({0.0f, 0.0f, 1.0f});
}

void BuildBusyCafe(engine::Scene& scene, std::vector<engine::Text*>& labels) {
    using namespace engine;
    AddCamera(scene);
    auto& floor = scene.CreateObject("Floor").AddComponent<MeshRenderer>();
    floor.shape = PrimitiveShape::Plane;
    floor.size = {14.0f, 1.0f, 22.0f};
    floor.color = FromHex(0xE8C9A0FF);
    // Mostly boxes, as the café's counters, tables and machines are, with some round things.
    const PrimitiveShape shapes[] = {PrimitiveShape::Box,   PrimitiveShape::Box, PrimitiveShape::Box,
                                     PrimitiveShape::Box,   PrimitiveShape::Box, PrimitiveShape::Box,
                                     PrimitiveShape::Box,   PrimitiveShape::Box, PrimitiveShape::Cylinder,
                                     PrimitiveShape::Sphere};
    for (int i = 0; i < 200; ++i) {
        GameObject& o = scene.CreateObject("Thing");
        o.transform().SetPosition(
            {-5.0f + static_cast<float>(i % 10) * 1.1f, 0.4f, -8.0f + static_cast<float>(i / 10) * 0.9f});
        o.transform().SetLocalEulerAngles({0.0f, static_cast<float>(i * 17), 0.0f});
        auto& m = o.AddComponent<MeshRenderer>();
        m.shape = shapes[i % 10];
        m.size = Vector3(0.7f);
        m.color = Rgba(0.5f + 0.4f * static_cast<float>(i % 3) / 2.0f,
                       0.4f + 0.1f * static_cast<float>(i % 5), 0.35f);
    }
    const char* icons[] = {"coffee", "pancake", "heart", "coin", "dial", "lock"};
    for (int i = 0; i < 30; ++i) {
        GameObject& o = scene.CreateObject("Sprite");
        o.transform().SetPosition(
            {-5.0f + static_cast<float>(i % 10) * 1.1f, 1.5f, -6.0f + static_cast<float>(i / 10) * 5.0f});
        auto& s = o.AddComponent<SpriteRenderer>();
        s.sprite = icons[i % 6];
        s.billboard = true;
        s.size = Vector2(0.9f);
    }
    GameObject& canvas = scene.CreateObject("Hud");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 10; ++i) {
        GameObject& panel = scene.CreateObject("Panel", &canvas.transform());
        auto& rt = panel.AddComponent<RectTransform>();
        rt.SetAnchors({i % 2 == 0 ? 0.27f : 0.73f, 0.95f - 0.05f * static_cast<float>(i / 2)}, {0.0f, 0.0f});
        rt.SetAnchorMax(rt.AnchorMin());
        rt.SetSizeDelta({480.0f, 80.0f});
        panel.AddComponent<Image>().sprite = "panel";
        GameObject& label = scene.CreateObject("Label", &panel.transform());
        auto& fill = label.AddComponent<RectTransform>();
        fill.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        fill.SetSizeDelta({0.0f, 0.0f});
        auto& text = label.AddComponent<Text>();
        text.SetText("Gold <color=#D49A1E>" + std::to_string(1000 + i * 37) + "</color> <sprite=0>");
        text.fontSize = 44.0f;
        text.SetColor(FromHex(0x5A3A28FF));
        labels.push_back(&text);
    }
}

// Runs frames and reports the median, which a stray slow frame (a page fault, the first
// upload of a string) does not move.
void RunFrames(benchmark::State& state, engine::SdlPlatform& platform, engine::Scene& scene,
               const std::vector<engine::Text*>& labels) {
    // Each frame's time is kept here as well as given to the library, because the median needs the
    // single samples.
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state) {
        // One label counts down like the level timer: a new string every second.
        if (!labels.empty() && frame % 60 == 0)
            labels[0]->SetText("00:" + std::to_string(59 - (frame / 60) % 60));
        // The clock starts after the label's SetText call, so that call is not counted, while
        // whatever the new text costs in Step or Present is.
        const auto start = Clock::now();
        platform.PumpEvents(scene);
        scene.Step(1.0f / 60.0f);
        platform.Present(scene);
        // GL may queue commands and return early. Waiting for them to complete puts the drawing
        // itself inside the measured time, not just its submission.
        glFinish();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
        ++frame;
    }
    // Partial sorting reorders frames, which is harmless once the loop is over. At least one
    // iteration must have run for the middle index to exist; with 120 samples it is index 60.
    std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2),
                     frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2] * 1000.0;
    state.counters["draw_calls"] = platform.renderer().DrawCalls();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // This is the peak of the whole process so far and never falls, so a later benchmark's figure
    // includes what earlier ones reached.
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// First, so that it pays for everything a real start pays for (the icon atlas is drawn
// once per process).
void BM_StartupToFirstFrame(benchmark::State& state) {
    // Window creation, scene building and the first frame all fall between the two clock readings.
    // Teardown does not, because the time is stored before the locals are destroyed, scene first
    // and platform after it.
    for (auto _ : state) {
        const auto start = Clock::now();
        std::string error;
        auto platform = OpenPhoneSizedWindow(error);
        if (!platform) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::Scene scene;
        std::vector<engine::Text*> labels;
        BuildBusyCafe(scene, labels);
        platform->PumpEvents(scene);
        scene.Step(1.0f / 60.0f);
        platform->Present(scene);
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
// One iteration only, since a second would find the once-per-process work already done and would
// no longer measure a cold start. UseManualTime makes the library take the value from
// SetIterationTime.
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EmptyFrame(benchmark::State& state) {
    std::string error;
    auto platform = OpenPhoneSizedWindow(error);
    if (!platform) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Scene scene;
    AddCamera(scene);
    RunFrames(state, *platform, scene, {});
}
BENCHMARK(BM_EmptyFrame)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

// Follows the same path as BM_EmptyFrame but with a filled scene, so the difference between the
// two medians is the cost of the content. Opening the window and building the scene happen before
// the timed loop.
void BM_BusyFrame(benchmark::State& state) {
    std::string error;
    auto platform = OpenPhoneSizedWindow(error);
    if (!platform) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Scene scene;
    std::vector<engine::Text*> labels;
    BuildBusyCafe(scene, labels);
    RunFrames(state, *platform, scene, labels);
}
// The iteration count matches BM_EmptyFrame, so both medians rest on 120 samples. At 60 frames per
// text change, the countdown label is set twice, to 00:59 and 00:58.
BENCHMARK(BM_BusyFrame)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
