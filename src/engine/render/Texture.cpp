#include "engine/render/Texture.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <thread>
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

namespace {

// ARGB8888 is what every renderer takes as it is and what the software one draws fastest.
std::uint32_t RgbaToArgb(std::uint32_t v) {
    return (v & 0xff00ff00u) | (v >> 16 & 0xffu) | (v & 0xffu) << 16;
}

// Four pixels a step in vector registers (plain SSE2 on x86-64): this runs over every pixel
// of every picture the game draws.
void SwapToArgb(std::uint8_t* rgba, ImageSize size) {
    using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
    const std::size_t bytes = static_cast<std::size_t>(size.width) * size.height * 4;
    std::size_t at = 0;
    for (; at + 16 <= bytes; at += 16) {
        Pixels4 v;
        std::memcpy(&v, rgba + at, 16);
        v = (v & 0xff00ff00u) | (v >> 16 & 0xffu) | (v & 0xffu) << 16;
        std::memcpy(rgba + at, &v, 16);
    }
    for (; at < bytes; at += 4) {
        std::uint32_t v;
        std::memcpy(&v, rgba + at, 4);
        v = RgbaToArgb(v);
        std::memcpy(rgba + at, &v, 4);
    }
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

// One picture on its way into its texture: created and (for the software renderer) locked
// on the main thread, decoded on any thread, finished on the main thread.
struct Texture::Job {
    const Texture* texture = nullptr;
    std::filesystem::path file;
    std::uint8_t* locked = nullptr;  // the texture's own memory, decoded straight into
    DecodedImage image;              // otherwise the decoder's buffer, uploaded at the end
    std::exception_ptr failure;

    void Decode() {
        if (failure) return;
        try {
            const ImageSize size{texture->width_, texture->height_};
            if (locked) {
                DecodeImageInto(file, size, locked);
                SwapToArgb(locked, size);
                return;
            }
            image = DecodeImage(file);
            if (image.size.width != size.width || image.size.height != size.height)
                throw ContentError(file.string(), "cannot read the image: it changed meanwhile");
            SwapToArgb(image.pixels.get(), size);
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

void Texture::Decode() const { DecodeAll({this}); }

void Texture::DecodeAll(const std::vector<const Texture*>& textures) {
    std::vector<Job> jobs;
    for (const Texture* t : textures) {
        if (t->decoded()) continue;
        Job job;
        job.texture = t;
        job.file = std::exchange(t->file_, {});
        // A renderer gone takes its textures with it: nothing to decode into.
        if (!t->texture_.rendererAlive()) continue;
        try {
            job.locked = t->Begin(job.file);
        } catch (...) {
            job.failure = std::current_exception();
        }
        jobs.push_back(std::move(job));
    }
    // The first on this thread, the others each on one of their own.
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < jobs.size(); ++i) helpers.emplace_back(&Job::Decode, &jobs[i]);
    if (!jobs.empty()) jobs[0].Decode();
    for (std::thread& helper : helpers) helper.join();
    for (Job& job : jobs) job.texture->Finish(job);
}

std::uint8_t* Texture::Begin(const std::filesystem::path& file) const {
    SDL_Renderer* renderer = render_->renderer();
    // The software renderer's texture is plain memory: the picture is decoded straight into
    // it. Others take a decoded buffer, freed once uploaded.
    const bool direct = IsSoftware(renderer);
    SDL_Texture* t = SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_ARGB8888,
        direct ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!t) throw ContentError(file.string(), std::string("no texture: ") + SDL_GetError());
    texture_ = render_->Adopt(t);
    void* pixels = nullptr;
    int pitch = 0;
    if (!direct || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return nullptr;
    if (pitch == width_ * 4) return static_cast<std::uint8_t*>(pixels);
    SDL_UnlockTexture(t);
    return nullptr;
}

void Texture::Finish(Job& job) const {
    SDL_Texture* t = texture_.get();
    try {
        if (job.locked) SDL_UnlockTexture(t);
        if (job.failure) std::rethrow_exception(job.failure);
        if (!job.locked && SDL_UpdateTexture(t, nullptr, job.image.pixels.get(), width_ * 4) != 0)
            throw ContentError(job.file.string(), std::string("no texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Art is drawn at 100 pixels a unit onto windows of any size: filter when scaling.
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    } catch (const ContentError& e) {
        texture_ = {};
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
