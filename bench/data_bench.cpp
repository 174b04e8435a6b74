#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Runtime.h"

// The data manager's whole load, RegistAllJson + RegistSprites, on the committed integrated
// data file and the flavour sheets the build made.

namespace {

using namespace engine;

RuntimeOptions Options() {
    RuntimeOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 180;
    o.dataDir = std::filesystem::temp_directory_path() / "data-bench-settings";
    return o;
}

void Load(benchmark::State& state, bool sheetsCached) {
    Runtime runtime(Options());

    // A registration while the previous manager still holds the sheets (a scene change)
    // finds them cached; the first one of a run decodes them.
    DataManager previous;
    if (sheetsCached) {
        previous.RegistAllJson();
        previous.RegistSprites();
    }
    for (auto _ : state) {
        DataManager data;
        data.RegistAllJson();
        data.RegistSprites();
        benchmark::DoNotOptimize(data.spriteDic().size());
    }
}

// The tables alone, without the sheets.
void BM_RegistAllJson(benchmark::State& state) {
    Runtime runtime(Options());
    for (auto _ : state) {
        DataManager data;
        data.RegistAllJson();
        benchmark::DoNotOptimize(data.objectDataDic().size());
    }
}

void BM_DataLoad_SheetsCached(benchmark::State& state) { Load(state, true); }
void BM_DataLoad_FirstStart(benchmark::State& state) { Load(state, false); }

}  // namespace

BENCHMARK(BM_RegistAllJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataLoad_SheetsCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataLoad_FirstStart)->Unit(benchmark::kMillisecond);
