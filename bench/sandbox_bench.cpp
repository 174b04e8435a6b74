// A frame of the engine sandbox scene, split into the engine's own work and drawing.
#include <benchmark/benchmark.h>

#include "app/sandbox/SandboxBehaviours.h"
#include "engine/testing/Driver.h"

namespace {

void BM_SandboxFrame(benchmark::State& state) {
    RegisterSandboxTypes();
    engine::testing::Driver game;
    game.LoadScene("EngineSandbox");
    game.RunFor(3);  // the ball has landed, fonts are open, every sprite is loaded
    double engine = 0, draw = 0;
    for (auto _ : state) {
        game.Step();
        engine += game.runtime().lastFrameCost().engineSeconds;
        draw += game.runtime().lastFrameCost().drawSeconds;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engine * 1e6 / n;
    state.counters["draw_us"] = draw * 1e6 / n;
}
BENCHMARK(BM_SandboxFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
