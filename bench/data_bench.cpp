#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Runtime.h"

// The data manager's whole load, RegistAllJson + RegistSprites, on the committed integrated
// data file. The flavour sheets come from the build when it has made them; until then from
// stand-in sheets of the same shape (36 and 12 sprites of 128x128 pixels).

namespace {

using namespace engine;

bool BuiltSheetsExist() {
    for (const auto& sheet :
         {Resources_Path::iceCreamObject_Imgs, Resources_Path::menuIceCreamObject_Imgs}) {
        const std::string atlas = "Resources/" + sheet + ".atlas.json";
        if (!std::filesystem::exists(std::filesystem::path(ICECREAM_DEFAULT_ASSETS) / atlas) &&
            !std::filesystem::exists(std::filesystem::path(ICECREAM_BUILT_ASSETS) / atlas))
            return false;
    }
    return true;
}

// A built-assets folder holding stand-in flavour sheets, removed afterwards.
class StandInSheets {
public:
    StandInSheets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "data-bench-XXXXXX");
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        Write(Resources_Path::iceCreamObject_Imgs, 36);
        Write(Resources_Path::menuIceCreamObject_Imgs, 12);
    }
    ~StandInSheets() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    static constexpr int kSize = 128, kColumns = 6;

    void Write(const std::string& sheetPath, int count) {
        const auto base = root_ / "Resources" / sheetPath;
        std::filesystem::create_directories(base.parent_path());
        const int rows = (count + kColumns - 1) / kColumns;
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(
            SDL_CreateRGBSurfaceWithFormat(0, kSize * kColumns, kSize * rows, 32,
                                           SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 250, 200, 210, 255));
        if (IMG_SavePNG(s.get(), (base.string() + ".png").c_str()) != 0)
            throw std::runtime_error(IMG_GetError());
        nlohmann::json sprites = nlohmann::json::array();
        for (int i = 0; i < count; ++i)
            sprites.push_back(
                {{"name", "s" + std::to_string(i)},
                 {"rect", {kSize * (i % kColumns), kSize * (i / kColumns), kSize, kSize}},
                 {"pivot", {0.5, 0.5}}});
        std::ofstream(base.string() + ".atlas.json") << nlohmann::json{
            {"image", base.filename().string() + ".png"},
            {"pixelsPerUnit", 100},
            {"sprites", sprites}}.dump();
    }

    std::filesystem::path root_;
};

RuntimeOptions Options(const std::filesystem::path& builtAssets) {
    RuntimeOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 180;
    o.builtAssets = builtAssets;
    o.dataDir = std::filesystem::temp_directory_path() / "data-bench-settings";
    return o;
}

void Load(benchmark::State& state, bool sheetsCached) {
    std::unique_ptr<StandInSheets> standIns;
    if (!BuiltSheetsExist()) standIns = std::make_unique<StandInSheets>();
    state.SetLabel(standIns ? "stand-in sheets" : "built sheets");
    Runtime runtime(Options(standIns ? standIns->root() : ICECREAM_BUILT_ASSETS));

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
    Runtime runtime(Options(ICECREAM_BUILT_ASSETS));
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
