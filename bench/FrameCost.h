#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/testing/Driver.h"

// Steps the game once per iteration and reports where a frame's time went, in µs: the
// engine's own work (engine_us) and drawing (draw_us).
inline void StepAndReportFrameCost(benchmark::State& state, engine::testing::Driver& game) {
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
