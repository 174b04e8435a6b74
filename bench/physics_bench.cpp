#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace {

using namespace engine;

constexpr int kColumns = 40, kRows = 25;  // 1,000 colliders

// A screenful of overlapping static colliders of all three kinds, a third of them under
// rotated parents, as a busy shop scene might have.
std::vector<GameObject*> FillScene() {
    std::vector<GameObject*> objects;
    for (int row = 0; row < kRows; ++row) {
        auto* shelf = GameObject::Create("Shelf");
        shelf->transform().SetLocalPosition({-9, -5 + 0.4f * static_cast<float>(row)});
        shelf->transform().SetLocalRotation(row % 3 == 0 ? 10.0f : 0.0f);
        for (int col = 0; col < kColumns; ++col) {
            auto* go = GameObject::Create("Item", &shelf->transform());
            go->transform().SetLocalPosition({0.45f * static_cast<float>(col), 0});
            switch (col % 3) {
                case 0: go->AddComponent<BoxCollider2D>()->size = {0.6f, 0.6f}; break;
                case 1: go->AddComponent<CircleCollider2D>()->radius = 0.35f; break;
                default:
                    go->AddComponent<PolygonCollider2D>()->points = {
                        {-0.3f, 0.3f}, {0.3f, 0.3f}, {0.3f, -0.3f}, {0, 0}, {-0.3f, -0.3f}};
            }
            objects.push_back(go);
        }
    }
    return objects;
}

RuntimeOptions Headless() {
    RuntimeOptions o;
    o.headless = true;
    return o;
}

// The touch point walks across the screen so every query lands somewhere new.
Vec2 TouchPoint(int i) {
    return {-9 + 0.37f * static_cast<float>(i % 50), -5 + 0.21f * static_cast<float>(i % 47)};
}

void BM_OverlapPointAll_1000Static(benchmark::State& state) {
    Runtime runtime(Headless());
    FillScene();
    Physics2D::OverlapPointAll({0, 0});
    int i = 0;
    std::size_t found = 0;
    for (auto _ : state) found += Physics2D::OverlapPointAll(TouchPoint(i++)).size();
    state.counters["hits/query"] =
        static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapPointAll_1000Static);

// One object moved between queries, as when a dragged item follows the finger.
void BM_OverlapPointAll_1000OneMoving(benchmark::State& state) {
    Runtime runtime(Headless());
    const auto objects = FillScene();
    Physics2D::OverlapPointAll({0, 0});
    int i = 0;
    for (auto _ : state) {
        objects[500]->transform().SetPosition(TouchPoint(i));
        benchmark::DoNotOptimize(Physics2D::OverlapPointAll(TouchPoint(i++)));
    }
}
BENCHMARK(BM_OverlapPointAll_1000OneMoving);

}  // namespace
