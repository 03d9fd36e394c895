// Cost of the frame loop itself: many small components updating every frame.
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

}  // namespace
