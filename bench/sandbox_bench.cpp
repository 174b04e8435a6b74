// A frame of the engine sandbox scene, split into the engine's own work and drawing.
#include <benchmark/benchmark.h>

#include "FrameCost.h"
#include "app/sandbox/SandboxBehaviours.h"
#include "engine/testing/Driver.h"

namespace {

void BM_SandboxFrame(benchmark::State& state) {
    RegisterSandboxTypes();
    engine::testing::Driver game;
    game.LoadScene("EngineSandbox");
    game.RunFor(3);  // the ball has landed, fonts are open, every sprite is loaded
    StepAndReportFrameCost(state, game);
}
BENCHMARK(BM_SandboxFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
