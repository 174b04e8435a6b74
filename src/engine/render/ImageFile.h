#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace engine {

// The size a picture file declares, read from its header alone.
struct ImageSize {
    int width = 0;
    int height = 0;
};

// Pictures on disk: PNG, or QOI (by the ".qoi" extension), the form of the sprites' cuts the
// build writes beside every PNG it makes, because it decodes several times faster. Both
// throw ContentError naming the file and saying "cannot read the image" when it is missing,
// not of its format, broken or larger than a texture may be.
ImageSize ReadImageSize(const std::filesystem::path& file);
struct DecodedImage {
    ImageSize size;
    // 8-bit RGBA (SDL_PIXELFORMAT_RGBA32), rows packed, top row first.
    std::unique_ptr<std::uint8_t, void (*)(void*)> pixels{nullptr, std::free};
};
// The whole picture, transparency applied, in the one buffer the decoder made.
DecodedImage DecodeImage(const std::filesystem::path& file);
// The same, but throwing as above before anything is decoded when the file's size is not
// `size` (a cut must be the size its atlas gives).
DecodedImage DecodeImage(const std::filesystem::path& file, ImageSize size);
// The same into `rgba`, which holds `size` of packed RGBA rows: a texture's own memory, so
// no second copy of a large picture is ever made.
void DecodeImageInto(const std::filesystem::path& file, ImageSize size, std::uint8_t* rgba);

// Writes rows of 8-bit RGBA pixels, top row first, as a QOI file; throws std::runtime_error
// naming the file when it cannot.
void WriteQoi(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba);

}  // namespace engine
