// The object model's per-frame cost and cloning cost.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/testing/Driver.h"

using namespace engine;

namespace {

struct Counter : Behaviour {
    int updates = 0;
    float speed = 1;
    Ref<GameObject> link;
    void Update() override { ++updates; }
    void Reflect(Fields& f) override {
        f("speed", speed);
        f("link", link);
    }
};

// One frame of the runtime with 10,000 behaviours that each do almost nothing: the walks,
// the routine and invoke checks, the destroy queue. Rendering is part of the frame too, but
// with nothing to draw it is one clear of the screen.
void BM_FrameWith10kBehaviours(benchmark::State& state) {
    engine::testing::Driver game;
    for (int i = 0; i < 10000; ++i) GameObject::Create("B")->AddComponent<Counter>();
    game.Step();
    double engine = 0;
    for (auto _ : state) {
        game.Step();
        engine += game.runtime().lastFrameCost().engineSeconds;
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["engine_us"] = engine * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWith10kBehaviours)->Unit(benchmark::kMicrosecond);

// The same frame with no behaviours: what the runtime costs on its own.
void BM_EmptyFrame(benchmark::State& state) {
    engine::testing::Driver game;
    game.Step();
    double engine = 0;
    for (auto _ : state) {
        game.Step();
        engine += game.runtime().lastFrameCost().engineSeconds;
    }
    state.counters["engine_us"] = engine * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// Instantiate of a template of 30 objects (a root with 29 children, two components each,
// every child referring to the root), then destroying the copy.
void BM_Instantiate30(benchmark::State& state) {
    engine::testing::Driver game;
    Scene templates("templates", false);
    GameObject* root = GameObject::CreateInScene("Root", templates);
    for (int i = 0; i < 29; ++i) {
        GameObject* child = GameObject::CreateInScene("Child", templates);
        child->transform().SetParent(&root->transform(), false);
        child->AddComponent<Counter>()->link = Ref<GameObject>(root);
        child->AddComponent<Counter>();
    }
    for (auto _ : state) {
        GameObject* copy = Instantiate(*root);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        Destroy(copy);
        game.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate30)->Unit(benchmark::kMicrosecond);

}  // namespace
