#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/ImageFile.h"

namespace engine {

namespace {

// A surface over the image's own pixels; SDL_image only reads them.
SurfacePtr View(const Bitmap& image) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                    image.width, image.height, 32, image.width * 4,
                                                    SDL_PIXELFORMAT_RGBA32));
    if (!s) throw std::runtime_error(std::string("cannot wrap the image: ") + SDL_GetError());
    return s;
}

// An SDL write stream appending to a byte vector.
SDL_RWops* AppendingStream(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) throw std::runtime_error(std::string("cannot make a stream: ") + SDL_GetError());
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<const std::uint8_t*>(data);
        auto* v = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
        v->insert(v->end(), bytes, bytes + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

void Bitmap::SavePNG(const std::filesystem::path& file) const {
    if (IMG_SavePNG(View(*this).get(), file.c_str()) != 0)
        throw std::runtime_error(file.string() + ": cannot write the PNG: " + IMG_GetError());
}

void Bitmap::SaveQOI(const std::filesystem::path& file) const {
    WriteQoi(file, width, height, pixels.data());
}

std::vector<std::uint8_t> Bitmap::EncodePNG() const {
    std::vector<std::uint8_t> out;
    if (IMG_SavePNG_RW(View(*this).get(), AppendingStream(out), 1) != 0)
        throw std::runtime_error(std::string("cannot encode the PNG: ") + IMG_GetError());
    return out;
}

}  // namespace engine
