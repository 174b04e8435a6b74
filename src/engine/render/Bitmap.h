#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Pixels read back from a render target: RGBA, 8 bits a channel, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    // Transparent black.
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4) {}

    // `y` counts rows from the top.
    SDL_Color At(int x, int y) const {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    // Throw std::runtime_error naming the file (or saying why) when PNG writing fails.
    void SavePNG(const std::filesystem::path& file) const;
    std::vector<std::uint8_t> EncodePNG() const;
    // The same as QOI, a form quicker to decode; throws std::runtime_error naming the file.
    void SaveQOI(const std::filesystem::path& file) const;
};

}  // namespace engine
