// The object registry: its frame over many objects, a purge, a typed lookup.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"
#include "framework/ObjectAPI.h"
#include "objects/ObjectBase.h"
#include "objects/ObjectManager.h"

namespace {

struct Counted : ObjectBase {
    int updates = 0;
    void PassiveUpdate() override { ++updates; }
};
struct Rare : ObjectBase {};

// A runtime with an object manager and `n` registered objects.
struct Registry {
    engine::testing::Driver game;
    ObjectManager* manager;
    explicit Registry(int n) {
        TaviAPI::ObjectAPI::GetTaviObjectList().clear();
        manager = engine::GameObject::Create("Objects")->AddComponent<ObjectManager>();
        for (int i = 0; i < n; ++i) engine::GameObject::Create("O")->AddComponent<Counted>();
        manager->PassiveUpdate();  // registers them
    }
};

void BM_ObjectManagerFrame5000(benchmark::State& state) {
    Registry r(5000);
    for (auto _ : state) {
        r.manager->PassiveUpdate();
        r.manager->PassiveFixedUpdate();
    }
}
BENCHMARK(BM_ObjectManagerFrame5000)->Unit(benchmark::kMicrosecond);

// Flag 200 of 5,000 and purge: 128 in the first call, 72 in the second.
void BM_Purge200(benchmark::State& state) {
    Registry r(5000);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 200; ++i)
            engine::GameObject::Create("D")->AddComponent<Counted>()->isGameObjectDead = true;
        r.manager->RegistObject();
        state.ResumeTiming();
        ObjectManager::RemoveDeadGameObject();
        ObjectManager::RemoveDeadGameObject();
        state.PauseTiming();
        r.game.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Purge200)->Unit(benchmark::kMicrosecond);

// FindObject for the one object of its type, at the end of 5,000.
void BM_FindObject5000(benchmark::State& state) {
    Registry r(5000);
    engine::GameObject::Create("R")->AddComponent<Rare>();
    r.manager->PassiveUpdate();
    for (auto _ : state) benchmark::DoNotOptimize(TaviAPI::ObjectAPI::FindObject<Rare>());
}
BENCHMARK(BM_FindObject5000)->Unit(benchmark::kMicrosecond);

}  // namespace
