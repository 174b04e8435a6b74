// From launch to a live map as a child gets there: the splash, the title, the start button
// pressed as soon as it shows, the camera flight. Counts frames and wall time; then a frame
// of the live map.
#include <benchmark/benchmark.h>

#include <chrono>

#include "FrameCost.h"
#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"
#include "engine/ui/RectTransform.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviSingleton.h"
#include "shop/StagePhases.h"

namespace {

bool MapIsLive() {
    auto* scenes = TaviSingleton::FindInstance<SceneInstanceManager>();
    SceneBase* scene = scenes ? scenes->GetCurrentScene() : nullptr;
    return scene && dynamic_cast<PlaySceneInstance*>(scene->sceneInstance.get());
}

// Returns the frames it took.
int LaunchToLiveMap(engine::testing::Driver& game) {
    int frames = 0;
    auto step = [&] {
        game.Step();
        ++frames;
    };
    game.LoadScene("Splash");
    for (;;) {
        engine::GameObject* start = engine::GameObject::Find("StartButton");
        if (start && start->activeInHierarchy()) {
            const engine::Rect r = start->GetComponent<engine::RectTransform>()->screenRect();
            game.FingerDown({r.x + r.width / 2, r.y + r.height / 2});
            step();
            game.FingerUp({r.x + r.width / 2, r.y + r.height / 2});
            break;
        }
        step();
    }
    while (!MapIsLive()) step();
    return frames;
}

void BM_LaunchToLiveMap(benchmark::State& state) {
    RegisterGameTypes();
    int frames = 0;
    for (auto _ : state) {
        engine::testing::Driver game;
        frames = LaunchToLiveMap(game);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_LaunchToLiveMap)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LiveMapFrame(benchmark::State& state) {
    RegisterGameTypes();
    engine::testing::Driver game;
    LaunchToLiveMap(game);
    game.RunFor(1);
    StepAndReportFrameCost(state, game);
}
BENCHMARK(BM_LiveMapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
