#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace engine {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The size a picture file declares, read from its header alone.
struct ImageSize {
    int width = 0;
    int height = 0;
};

// PNG pictures. Both throw ContentError naming the file and saying "cannot read the image"
// when it is missing, not a PNG, broken or larger than a texture may be.
ImageSize ReadImageSize(const std::filesystem::path& file);
// The whole picture, 8-bit RGBA (SDL_PIXELFORMAT_RGBA32), transparency applied.
SurfacePtr DecodeImage(const std::filesystem::path& file);

}  // namespace engine
