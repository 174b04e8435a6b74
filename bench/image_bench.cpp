#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"
#include "engine/render/PictureCuts.h"

// Decoding a sheet the build draws, the flavours' scoops (822x1016): as its PNG through
// SDL_image (libpng), through libspng, and as the cuts of its sprites the game reads.

namespace {

std::filesystem::path Sheet(const char* extension) {
    return std::filesystem::path(ICECREAM_BUILT_ASSETS) /
           ("Resources/Image/InteractionObject_Img/IceCream_Img/Obj_ice" + std::string(extension));
}

void BM_DecodeSheetPngLibpng(benchmark::State& state) {
    const auto file = Sheet(".png");
    for (auto _ : state) {
        SDL_Surface* s = IMG_Load(file.c_str());
        if (!s) state.SkipWithError(IMG_GetError());
        SDL_FreeSurface(s);
    }
}
BENCHMARK(BM_DecodeSheetPngLibpng)->Unit(benchmark::kMillisecond);

void BM_DecodeSheetPngSpng(benchmark::State& state) {
    const auto file = Sheet(".png");
    for (auto _ : state) benchmark::DoNotOptimize(engine::DecodeImage(file));
}
BENCHMARK(BM_DecodeSheetPngSpng)->Unit(benchmark::kMillisecond);

// Every sprite of the sheet from the build's cuts, at full size and at 2/3 (a 1280x720 window).
void BM_DecodeSheetCuts(benchmark::State& state) {
    const engine::PictureLevel level = engine::kPictureLevels.at(state.range(0));
    std::vector<std::filesystem::path> cuts;
    for (int i = 0; std::filesystem::exists(engine::CutFile(Sheet(".png"), i, level)); ++i)
        cuts.push_back(engine::CutFile(Sheet(".png"), i, level));
    if (cuts.empty()) state.SkipWithError("the sheet has no cuts");
    for (auto _ : state)
        for (const auto& cut : cuts) benchmark::DoNotOptimize(engine::DecodeImage(cut));
    state.SetLabel(std::to_string(level.num) + "/" + std::to_string(level.den));
}
BENCHMARK(BM_DecodeSheetCuts)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
