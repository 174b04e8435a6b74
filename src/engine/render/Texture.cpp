#include "engine/render/Texture.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ResourcePath.h"

namespace engine {

Texture::Texture(std::string path, TextureHandle texture, int width, int height)
    : path_(std::move(path)), texture_(std::move(texture)), width_(width), height_(height) {}

Texture::Texture(std::string path, std::filesystem::path file, int width, int height,
                 RenderSystem& render)
    : path_(std::move(path)),
      file_(std::move(file)),
      render_(&render),
      texture_(render.Adopt(nullptr)),
      width_(width),
      height_(height) {}

void Texture::Decode() const {
    const std::filesystem::path file = std::exchange(file_, {});
    // A renderer gone takes its textures with it: nothing to decode into.
    if (!texture_.rendererAlive()) return;
    try {
        DecodedImage image = DecodeImage(file);
        // ARGB8888 is what every renderer takes as it is and what the software one draws
        // fastest; swapped in place, the decoder's one buffer is uploaded as it stands.
        const std::size_t count = static_cast<std::size_t>(image.size.width) * image.size.height;
        for (std::uint8_t *p = image.pixels.get(), *end = p + count * 4; p != end; p += 4)
            std::swap(p[0], p[2]);
        SDL_Texture* t =
            SDL_CreateTexture(render_->renderer(), SDL_PIXELFORMAT_ARGB8888,
                              SDL_TEXTUREACCESS_STATIC, image.size.width, image.size.height);
        if (!t) throw ContentError(file.string(), std::string("no texture: ") + SDL_GetError());
        texture_ = render_->Adopt(t);
        if (SDL_UpdateTexture(t, nullptr, image.pixels.get(), image.size.width * 4) != 0) {
            texture_ = {};
            throw ContentError(file.string(), std::string("no texture: ") + SDL_GetError());
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Art is drawn at 100 pixels a unit onto windows of any size: filter when scaling.
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    } catch (const ContentError& e) {
        spdlog::error("{}", e.what());
    }
}

namespace {

// The QOI the build writes beside a PNG decodes several times faster; one older than its
// PNG (the PNG changed since) is passed over.
std::filesystem::path QuickerForm(const std::filesystem::path& png) {
    std::filesystem::path qoi = png;
    qoi.replace_extension(".qoi");
    std::error_code error;
    const auto qoiTime = std::filesystem::last_write_time(qoi, error);
    if (error) return png;
    const auto pngTime = std::filesystem::last_write_time(png, error);
    return !error && qoiTime >= pngTime ? qoi : png;
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    RenderSystem& render = Runtime::Current().render();
    return render.textures().Get(path, [&] {
        const std::string relative = "Resources/" + path + ".png";
        if (!StaysInside(relative)) throw ContentError(relative, "not a path inside the assets");
        const auto png = Resources::Current().Find(relative);
        if (png.empty()) throw ContentError(relative, "no such image");
        const auto file = QuickerForm(png);
        const ImageSize size = ReadImageSize(file);
        return std::make_shared<Texture>(path, file, size.width, size.height, render);
    });
}

}  // namespace engine
