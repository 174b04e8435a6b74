#pragma once

#include <SDL_rect.h>

#include <filesystem>
#include <vector>

#include "engine/render/Bitmap.h"

namespace art {

// Writes every `rects` part of `image`'s pixels as the engine's cuts (engine/render/PictureCuts.h):
// one QOI per picture and level, resampled by area so a smaller cut looks as smooth as the art,
// replacing every cut an earlier build left beside `image`, then the stamp of `image`'s
// content that tells the game the cuts are of it (so `image` is written first).
void WriteCuts(const engine::Bitmap& pixels, const std::vector<SDL_Rect>& rects,
               const std::filesystem::path& image);

// `part` of `pixels` at width x height: copied as it is at its own size, otherwise averaged
// by area with alpha weighting, so a transparent neighbour darkens no edge. Throws
// std::runtime_error when the resampler cannot.
engine::Bitmap Resampled(const engine::Bitmap& pixels, const SDL_Rect& part, int width, int height);

}  // namespace art
