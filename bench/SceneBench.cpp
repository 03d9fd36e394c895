// Cost of the frame loop itself: many small components updating every frame; and of taking a
// scene's objects down while other objects keep routines running (a level replaced while its
// manager waits to start the next: each component stops its routines as it goes).
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"

namespace {

// Times building a scene of 1000 objects together with 1000 steps of 1/60 s. The scene lives
// inside the timed loop, so creating and destroying the objects counts too. Each update writes a
// new local rotation, so no transform stays unchanged.
class Spinner : public engine::Component {
protected:
    void Update() override {
        _angle += 90.0f * time().DeltaTime();
        transform().SetLocalRotation(engine::Euler(0.0f, _angle, 0.0f));
    }

private:
    float _angle = 0.0f;
};

void BM_ThousandComponentsThousandFrames(benchmark::State& state) {
    for (auto _ : state) {
        engine::Scene scene;
        for (int i = 0; i < 1000; ++i) scene.CreateObject("spinner").AddComponent<Spinner>();
        for (int frame = 0; frame < 1000; ++frame) scene.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(scene.ObjectCount());
    }
}
BENCHMARK(BM_ThousandComponentsThousandFrames)->Unit(benchmark::kMillisecond);

class Waiter : public engine::Component {
protected:
    void Start() override {
        Invoke(60.0f, [] {});
    }
};

// A level of N objects destroyed while N others each keep a routine waiting (the pending starts
// of levels restarted in one frame): each of the level's components stops its own routines, and
// that must not cost a look at everybody else's.
void BM_DestroyWhileRoutinesWait(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Scene scene;
    for (int i = 0; i < count; ++i) scene.CreateObject("waiting").AddComponent<Waiter>();
    scene.Step(1.0f / 60.0f);
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject& level = scene.CreateObject("level");
        for (int i = 0; i < count; ++i) {
            engine::GameObject& part = scene.CreateObject("part");
            part.transform().SetParent(&level.transform());
            part.AddComponent<Spinner>();
        }
        scene.Step(1.0f / 60.0f);
        state.ResumeTiming();
        scene.Destroy(level);
        scene.Step(1.0f / 60.0f);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DestroyWhileRoutinesWait)
    ->RangeMultiplier(4)
    ->Range(64, 4096)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace
