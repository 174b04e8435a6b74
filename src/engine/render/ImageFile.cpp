#include "engine/render/ImageFile.h"

#include <spng.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

namespace {

// Larger than any texture a renderer takes; also bounds what a broken header can ask for.
constexpr std::uint32_t kMaxSide = 16384;

struct ContextFree {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};
using ContextPtr = std::unique_ptr<spng_ctx, ContextFree>;

ContentError Unreadable(const std::filesystem::path& file, const std::string& why) {
    return ContentError(file.string(), "cannot read the image: " + why);
}

void Check(int status, const std::filesystem::path& file) {
    if (status != 0) throw Unreadable(file, spng_strerror(status));
}

ContextPtr NewContext(const std::filesystem::path& file) {
    ContextPtr ctx(spng_ctx_new(0));
    if (!ctx) throw Unreadable(file, "out of memory");
    Check(spng_set_image_limits(ctx.get(), kMaxSide, kMaxSide), file);
    return ctx;
}

ImageSize SizeOf(spng_ctx* ctx, const std::filesystem::path& file) {
    spng_ihdr ihdr{};
    Check(spng_get_ihdr(ctx, &ihdr), file);
    return {static_cast<int>(ihdr.width), static_cast<int>(ihdr.height)};
}

}  // namespace

ImageSize ReadImageSize(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in) throw Unreadable(file, "cannot open the file");
    const ContextPtr ctx = NewContext(file);
    Check(spng_set_png_file(ctx.get(), in.get()), file);
    return SizeOf(ctx.get(), file);
}

SurfacePtr DecodeImage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Unreadable(file, "cannot open the file");
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const ContextPtr ctx = NewContext(file);
    Check(spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size()), file);
    const ImageSize size = SizeOf(ctx.get(), file);
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw Unreadable(file, SDL_GetError());
    // Rows are packed (pitch = width * 4) for 32-bit surfaces, as spng writes them.
    const std::size_t length = static_cast<std::size_t>(surface->pitch) * size.height;
    Check(spng_decode_image(ctx.get(), surface->pixels, length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS),
          file);
    return surface;
}

}  // namespace engine
