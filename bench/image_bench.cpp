#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/render/ImageFile.h"

// Decoding a sheet the build draws, the flavours' scoops (822x1016): as its PNG through
// SDL_image (libpng), through libspng, and as the QOI the game reads.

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

void BM_DecodeSheetQoi(benchmark::State& state) {
    const auto file = Sheet(".qoi");
    for (auto _ : state) benchmark::DoNotOptimize(engine::DecodeImage(file));
}
BENCHMARK(BM_DecodeSheetQoi)->Unit(benchmark::kMillisecond);

}  // namespace
