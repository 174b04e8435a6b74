#include "engine/render/Texture.h"

#include <spdlog/spdlog.h>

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
        const SurfacePtr surface = DecodeImage(file);
        SDL_Texture* t = SDL_CreateTextureFromSurface(render_->renderer(), surface.get());
        if (!t) throw ContentError(file.string(), std::string("no texture: ") + SDL_GetError());
        texture_ = render_->Adopt(t);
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
