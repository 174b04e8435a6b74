#include "engine/render/Texture.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ResourcePath.h"

namespace engine {

namespace {

// Drawn up to this much larger than the level it holds, a picture keeps it: a squash or a
// bounce is over before a finer decode would show.
constexpr float kEnlargeLimit = 1.2f;
constexpr float kScaleNoise = 0.005f;
// Threads beside the main one that decode a frame's new pictures.
constexpr std::size_t kMostHelpers = 7;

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

bool PictureFile::CutsCurrent() const {
    if (cutsOnly) return true;
    if (cutsCurrent_) return *cutsCurrent_;
    cutsCurrent_ = CutStampMatches(png);
    std::error_code error;
    // A picture the build never cut (no folder of cuts) is meant to be decoded whole.
    if (!*cutsCurrent_ &&
        std::filesystem::exists(CutFile(png, 0, kFullLevel).parent_path().parent_path(), error)) {
        static std::set<std::filesystem::path> warned;
        if (warned.insert(png).second)
            spdlog::warn(
                "{}: its cuts were not made from this picture (no matching stamp "
                "beside them): it is decoded whole, which is slower and takes more memory",
                png.string());
    }
    return *cutsCurrent_;
}

std::shared_ptr<const PictureFile> PictureFile::Find(const std::string& relative) {
    if (!StaysInside(relative)) throw ContentError(relative, "not a path inside the assets");
    const Resources& resources = Resources::Current();
    if (auto png = resources.Find(relative); !png.empty()) {
        const ImageSize size = ReadImageSize(png);
        return std::make_shared<const PictureFile>(std::move(png), size);
    }
    const auto stamp = resources.Find(CutStampFile(relative));
    if (stamp.empty()) throw ContentError(relative, "no such image");
    const auto size = CutStampSize(stamp);
    if (!size) throw ContentError(stamp.string(), "no \"size WIDTH HEIGHT\" line after the stamp");
    std::filesystem::path png = stamp.parent_path();
    png.replace_extension(".png");
    return std::make_shared<const PictureFile>(std::move(png), *size,
                                               PictureFile::Shipped::CutsOnly);
}

Texture::Texture(std::string path, TextureHandle texture, int width, int height)
    : path_(std::move(path)),
      area_{0, 0, width, height},
      texture_(std::move(texture)),
      decoded_(true),
      wanted_(kFullLevel) {}

Texture::Texture(std::string path, std::shared_ptr<const PictureFile> image, SDL_Rect area,
                 int index, RenderSystem& render)
    : path_(std::move(path)),
      image_(std::move(image)),
      area_(area),
      index_(index),
      render_(&render),
      texture_(render.Adopt(nullptr)) {}

PictureLevel Texture::LevelNeeded(float scale) const {
    return LevelFor(std::max(scale, render_->pictureScale()));
}

SDL_Texture* Texture::sdl() const {
    if (!decoded_) DecodeAll({this});
    if (render_ && texture_.rendererAlive()) lastDrawn_ = render_->frame();
    return texture_.get();
}

void Texture::Expect(float scale) const {
    if (decoded_ || !texture_.rendererAlive()) return;
    const PictureLevel need = LevelNeeded(render_->pictureLevelsHeld() ? 0 : scale);
    if (need.scale() > wanted_.scale()) wanted_ = need;
}

SDL_Texture* Texture::DrawnAt(float scale) const {
    if (!decoded_) {
        Expect(scale);
        DecodeAll({this});
    }
    SDL_Texture* t = texture_.get();
    if (!t || !image_) return t;
    lastDrawn_ = render_->frame();
    if (finerFailed_ || render_->pictureLevelsHeld()) return t;
    const PictureLevel need = LevelNeeded(scale);
    const float held = level_.scale();
    if (need.scale() <= wanted_.scale()) return t;
    // A bigger window makes the screen's level finer than what is held; otherwise only a
    // draw well above the held level is worth a decode.
    if (scale <= held * kEnlargeLimit && render_->pictureScale() <= held + kScaleNoise) return t;
    wanted_ = need;
    if (!std::exchange(finerAsked_, true)) render_->AskFiner(weak_from_this());
    return t;
}

SDL_Rect Texture::Source(const SDL_Rect& art) const {
    const PictureLevel l = level_;
    return {(art.x - area_.x) * l.num / l.den, (art.y - area_.y) * l.num / l.den, l.Side(art.w),
            l.Side(art.h)};
}

// One picture on its way into a texture: created and (for the software renderer) locked on
// the main thread, decoded on any thread, finished on the main thread.
struct Texture::Job {
    const Texture* texture = nullptr;
    PictureLevel level;
    std::filesystem::path file;  // the cut, or the PNG the picture is cut from
    bool fromCut = false;
    ImageSize size;  // of the texture made
    TextureHandle made;
    std::uint8_t* locked = nullptr;  // the texture's own memory, decoded straight into
    DecodedImage image;              // otherwise a buffer, uploaded at the end
    std::exception_ptr failure;

    void Decode() {
        if (failure) return;
        try {
            if (fromCut) {
                if (locked) {
                    DecodeImageInto(file, size, locked);
                } else {
                    image = DecodeImage(file, size);
                }
            } else {
                CutFromSheet();
            }
            SwapToArgb(locked ? locked : image.pixels.get(), size);
        } catch (...) {
            failure = std::current_exception();
        }
    }

    // No current cut: the picture's part of its whole PNG.
    void CutFromSheet() {
        const PictureFile& source = *texture->image_;
        const DecodedImage sheet = DecodeImage(file, source.size);
        std::uint8_t* into = locked;
        if (!into) {
            image.size = size;
            image.pixels.reset(static_cast<std::uint8_t*>(
                std::malloc(static_cast<std::size_t>(size.width) * size.height * 4)));
            if (!image.pixels)
                throw ContentError(file.string(), "cannot read the image: no memory");
            into = image.pixels.get();
        }
        const SDL_Rect& a = texture->area_;
        for (int y = 0; y < a.h; ++y)
            std::memcpy(into + static_cast<std::size_t>(y) * a.w * 4,
                        sheet.pixels.get() + (static_cast<std::size_t>(a.y + y) * sheet.size.width +
                                              static_cast<std::size_t>(a.x)) *
                                                 4,
                        static_cast<std::size_t>(a.w) * 4);
    }
};

void Texture::DecodeAll(const std::vector<const Texture*>& textures) {
    std::vector<const Texture*> due;
    for (const Texture* t : textures) {
        if (!t->WantsDecode()) continue;
        // A renderer gone takes its textures with it: nothing to decode into.
        if (!t->texture_.rendererAlive())
            t->decoded_ = true;
        else if (t->image_)
            due.push_back(t);
    }
    if (due.empty()) return;
    // The largest first, so the threads finish together.
    std::stable_sort(due.begin(), due.end(), [](const Texture* a, const Texture* b) {
        return a->area_.w * a->area_.h > b->area_.w * b->area_.h;
    });

    // Textures are made on this thread only; each is decoded on a helper thread as soon as it
    // is made, while this one makes the next, then this one decodes what is left too.
    std::vector<Job> jobs(due.size());
    std::mutex lock;
    std::condition_variable madeOne;
    std::size_t made = 0, taken = 0;
    bool allMade = false;
    auto next = [&]() -> Job* {
        std::unique_lock<std::mutex> held(lock);
        madeOne.wait(held, [&] { return taken < made || allMade; });
        return taken < made ? &jobs[taken++] : nullptr;
    };
    auto work = [&] {
        while (Job* job = next()) job->Decode();
    };
    const std::size_t helpers = std::min<std::size_t>(
        {jobs.size() - 1, kMostHelpers, std::max(1u, std::thread::hardware_concurrency()) - 1});
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        jobs[i].texture = due[i];
        try {
            due[i]->Begin(jobs[i]);
        } catch (...) {
            jobs[i].failure = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> held(lock);
            ++made;
        }
        madeOne.notify_one();
    }
    {
        const std::lock_guard<std::mutex> held(lock);
        allMade = true;
    }
    madeOne.notify_all();
    work();
    for (std::thread& thread : threads) thread.join();
    for (Job& job : jobs) job.texture->Finish(job);
}

void Texture::Begin(Job& job) const {
    const PictureLevel asked = decoded_ || wanted_.scale() > 0 ? wanted_ : LevelNeeded(0);
    job.fromCut = false;
    if (image_->CutsCurrent()) {
        // A level the content lacks (a page ships only the levels its screens use) comes from
        // the next finer cut there is.
        std::error_code error;
        for (auto it = kPictureLevels.rbegin(); it != kPictureLevels.rend() && !job.fromCut; ++it) {
            if (it->scale() < asked.scale()) continue;
            job.level = *it;
            job.file = CutFile(image_->png, index_, job.level);
            job.fromCut = std::filesystem::exists(job.file, error);
        }
        // Without its PNG a picture has only its cuts: a missing one is an error naming it.
        if (!job.fromCut && image_->cutsOnly) {
            job.level = asked;
            job.file = CutFile(image_->png, index_, job.level);
            job.fromCut = true;
        }
    }
    if (!job.fromCut) {
        job.level = kFullLevel;
        job.file = image_->png;
    }
    job.size = {job.level.Side(area_.w), job.level.Side(area_.h)};

    SDL_Renderer* renderer = render_->renderer();
    // The software renderer's texture is plain memory: the picture is decoded straight into
    // it. Others take a decoded buffer, freed once uploaded.
    const bool direct = IsSoftware(renderer);
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                          direct ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                          job.size.width, job.size.height);
    if (!t) throw ContentError(job.file.string(), std::string("no texture: ") + SDL_GetError());
    job.made = render_->Adopt(t);
    void* pixels = nullptr;
    int pitch = 0;
    if (!direct || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return;
    if (pitch == job.size.width * 4) {
        job.locked = static_cast<std::uint8_t*>(pixels);
        return;
    }
    SDL_UnlockTexture(t);
}

void Texture::Finish(Job& job) const {
    SDL_Texture* t = job.made.get();
    decoded_ = true;
    finerAsked_ = false;
    try {
        if (job.locked) SDL_UnlockTexture(t);
        if (job.failure) std::rethrow_exception(job.failure);
        if (!job.locked &&
            SDL_UpdateTexture(t, nullptr, job.image.pixels.get(), job.size.width * 4) != 0)
            throw ContentError(job.file.string(), std::string("no texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Pictures are drawn at any scale onto windows of any size: filter when scaling.
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        if (!texture_.get()) render_->Decoded(weak_from_this());
        texture_ = std::move(job.made);
        level_ = job.level;
        mod_ = {255, 255, 255, 255};
    } catch (const ContentError& e) {
        // What was drawn before stays; nothing finer is asked for again.
        finerFailed_ = true;
        spdlog::error("{}", e.what());
    }
    wanted_ = level_;
}

void Texture::Release() const {
    if (!image_ || !texture_.get()) return;
    texture_ = render_->Adopt(nullptr);
    decoded_ = false;
    level_ = kFullLevel;
    wanted_ = {0, 1};
    finerAsked_ = false;
    mod_ = {255, 255, 255, 255};
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    RenderSystem& render = Runtime::Current().render();
    return render.textures().Get(path, [&] {
        auto image = PictureFile::Find("Resources/" + path + ".png");
        const SDL_Rect all{0, 0, image->size.width, image->size.height};
        return std::make_shared<Texture>(path, std::move(image), all, 0, render);
    });
}

}  // namespace engine
