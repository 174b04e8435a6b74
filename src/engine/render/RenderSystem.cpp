/*
 * Owns the window and its renderer and turns the registered components into frames. RenderWorld
 * frees long undrawn pictures, sorts the sprites, decodes what the cameras are about to show, then
 * draws the cameras, the brightness and the blur; Present puts the result on the window. Decoding
 * and drawing both walk drawOrder_, so SortSprites has to run before them. Drawing a camera leaves
 * its target bound, so the callers bind the one they need afterwards. While a cover is up, the
 * frame is only cleared to black.
 */
#include "engine/render/RenderSystem.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"

namespace engine {

namespace {
// The art is drawn for a screen this many pixels tall.
constexpr float kReferenceHeight = 1080;
// A picture undrawn for this many frames gives its pixels back; every so many frames the
// pictures are looked over.
constexpr std::uint64_t kUndrawnFrames = 120, kReleaseEvery = 30;
// While a camera move runs into a scene change, what leaves the screen (a closed card, the
// ground panned past) is not coming back before the scene ends: it goes after a few frames.
constexpr std::uint64_t kUndrawnFramesHeld = 3;
}  // namespace

RenderSystem::RenderSystem(const RuntimeOptions& options)
    : width_(options.width), height_(options.height) {
    // SDL reads the driver hint while video starts, so it has to be set before the init below.
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("video could not start: ") + SDL_GetError());
    const Uint32 flags = options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow("Ice-cream shop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width_, height_, flags);
    if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    // Nothing in the game is laid out for a sliver of a window the player drags; headless
    // runs keep the size they ask for.
    if (!options.headless) SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
    // Many sprites from one sheet become few GPU calls only with batching on.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 rflags = options.headless ? SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE
                                           : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                 SDL_RENDERER_TARGETTEXTURE;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    // A windowed run without a usable accelerated renderer falls back to the software one; a
    // headless run has already asked for that.
    if (!renderer_ && !options.headless)
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Only the lifetime of this object matters, not its value: Adopt gives it to every handle, and
    // the destructor ends it before the renderer goes.
    life_ = std::make_shared<int>(0);
    UpdateSize();
}

RenderSystem::~RenderSystem() {
    // The renderer frees every texture it made; handles still held elsewhere must know.
    life_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void RenderSystem::UpdateSize() {
    int w = 0, h = 0;
    // A failed query or an empty size keeps the last good one, so width_ and height_ do not drop
    // to 0.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        width_ = w;
        height_ = h;
    }
    Screen::SetSize(width_, height_);
    // A 720 pixel tall output gives 0.667; 1440 would give 1.33 and is held at 1.
    pictureScale_ = std::min(1.0f, static_cast<float>(height_) / kReferenceHeight);
}

void RenderSystem::OnWindowEvent(const SDL_WindowEvent& e) {
    // SDL sends this event for resizes made by code as well as by the player, so one case covers
    // both.
    if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
}

TextureHandle RenderSystem::CreateTarget(int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) throw std::runtime_error(std::string("no render target: ") + SDL_GetError());
    return Adopt(t);
}

void RenderSystem::SortSprites() {
    drawOrder_.clear();
    for (SpriteRenderer* s : sprites_) {
        // A negative index counts as layer 0; cast as it is, it would become a huge key and sort
        // above everything.
        const auto layer =
            static_cast<std::uint64_t>(std::max(0, SortingLayerIndex(s->sortingLayerName)));
        // Flipping the sign bit makes unsigned comparison follow signed order: -1 becomes
        // 0x7FFFFFFF, just under 0, which becomes 0x80000000. The layer in the upper 32 bits
        // outweighs any order.
        const std::uint32_t order = static_cast<std::uint32_t>(s->sortingOrder) ^ 0x80000000u;
        drawOrder_.push_back({layer << 32 | order, s});
    }
    // Stable: equal keys keep enable order.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [](const DrawEntry& a, const DrawEntry& b) { return a.key < b.key; });
}

void RenderSystem::ReleaseUndrawn() {
    // With a look every 30 frames, a picture goes 120 to 149 frames after its last draw. While
    // levels are held the look is made every frame, as a limit of 3 frames would mean little
    // otherwise.
    if (!levelsHeld_ && frame_ % kReleaseEvery != 0) return;
    const std::uint64_t undrawn = levelsHeld_ ? kUndrawnFramesHeld : kUndrawnFrames;
    bool released = false;
    std::erase_if(decoded_, [&](const std::weak_ptr<const Texture>& entry) {
        const auto texture = entry.lock();
        // A texture that is gone or holds no pixels just leaves the list; Decoded enters it again
        // after a later decode.
        if (!texture || !texture->decoded()) return true;
        if (frame_ - texture->lastDrawn() < undrawn) return false;
        texture->Release();
        released = true;
        return true;
    });
    // Asked once after the whole batch, not for each picture.
    if (released) platform::ReturnFreedMemory();
}

void RenderSystem::ReleaseDecoded() {
    for (const auto& entry : decoded_)
        if (const auto texture = entry.lock()) texture->Release();
    decoded_.clear();
    // A request left here would make the next DecodeNewPictures decode a picture that may no
    // longer be drawn.
    finer_.clear();
}

void RenderSystem::ReleasePictures() {
    ReleaseDecoded();
    // The hold set by HoldPictureLevels lasts until this call.
    levelsHeld_ = false;
}

void RenderSystem::AddCover() {
    // Only the first cover frees the pictures. If the last cover went and another came before the
    // next frame, worldHidden_ is still set and the pictures have already been freed.
    if (covers_++ > 0 || worldHidden_) return;
    worldHidden_ = true;
    // What the scene's own UI still draws under the cover decodes again, small beside the world.
    ReleaseDecoded();
}

void RenderSystem::DecodeNewPictures() {
    std::vector<const Texture*> pictures;
    // Keeps the asked textures alive until DecodeAll returns, since `pictures` holds bare
    // pointers.
    std::vector<std::shared_ptr<const Texture>> finer;
    for (const auto& asked : finer_)
        if (auto texture = asked.lock()) {
            pictures.push_back(texture.get());
            finer.push_back(std::move(texture));
        }
    finer_.clear();

    std::vector<std::pair<std::uint32_t, CameraView>> views;
    for (const DrawEntry& e : drawOrder_) {
        const Sprite* sprite = e.renderer->sprite.get();
        const Texture* texture = sprite ? sprite->texture().get() : nullptr;
        // Skips what DrawSprite would not draw, and pictures that already hold pixels.
        if (!texture || e.renderer->color.a <= 0 || texture->decoded()) continue;
        // The views are worked out at the first undecoded picture, so a frame with nothing new
        // does not compute them here.
        if (views.empty())
            for (const Camera* camera : cameras_)
                views.emplace_back(static_cast<std::uint32_t>(camera->cullingMask), camera->View());
        // The loop does not stop at the first camera that shows the sprite: each may draw it at
        // another scale, and Expect has to hear them all before the decode.
        bool seen = false;
        for (const auto& [mask, view] : views) {
            if (!((mask >> e.renderer->gameObject().layer()) & 1u) || view.pixelsPerUnit <= 0)
                continue;
            const SpritePlacement p = PlaceSprite(*e.renderer, view);
            if (!InView(p, view)) continue;
            texture->Expect(DrawnScale(p, *sprite));
            seen = true;
        }
        // Sprites of one sheet can share a texture, and it may already be here from the finer
        // requests; it is listed once.
        if (seen && std::find(pictures.begin(), pictures.end(), texture) == pictures.end())
            pictures.push_back(texture);
    }
    if (!pictures.empty()) Texture::DecodeAll(pictures);
}

void RenderSystem::DrawCamera(const Camera& camera, SDL_Texture* screen) {
    SDL_Texture* target = screen;
    if (camera.targetTexture) {
        target = camera.targetTexture->sdl();
        // To SDL a null target means the window, so a camera whose texture is gone must draw
        // nothing rather than paint over the screen.
        if (!target) return;
    }
    SDL_SetRenderTarget(renderer_, target);
    const CameraView view = camera.View();
    if (view.viewport.w <= 0 || view.viewport.h <= 0 || view.pixelsPerUnit <= 0) return;
    SDL_RenderSetViewport(renderer_, &view.viewport);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
        SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        // Without blending, the background replaces what was there, alpha included, so a
        // transparent background really clears a target texture.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // Coordinates count from the viewport's corner. A filled rectangle is used because
        // SDL_RenderClear ignores the viewport and would wipe the other cameras' areas too.
        const SDL_Rect all{0, 0, view.viewport.w, view.viewport.h};
        SDL_RenderFillRect(renderer_, &all);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    const auto mask = static_cast<std::uint32_t>(camera.cullingMask);
    for (const DrawEntry& e : drawOrder_) {
        const int layer = e.renderer->gameObject().layer();
        if ((mask >> layer) & 1u) DrawSprite(renderer_, *e.renderer, view);
    }
    // The full-target steps that follow, such as the brightness, must not be confined to this
    // camera's viewport.
    SDL_RenderSetViewport(renderer_, nullptr);
}

// Sorts afresh, since sprites may have changed since the last frame, and puts the caller's render
// target back afterwards.
void RenderSystem::RenderCamera(Camera& camera) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SortSprites();
    DrawCamera(camera, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
}

// Takes the first blur in enable order whose own camera is enabled; one without a camera is passed
// over. Null means the world goes straight to the screen.
const BlurEffect* RenderSystem::ActiveBlur() const {
    for (const BlurEffect* b : blurs_) {
        const Camera* camera = b->GetComponent<Camera>();
        if (camera && camera->isActiveAndEnabled()) return b;
    }
    return nullptr;
}

void RenderSystem::RenderWorld() {
    ++frame_;
    ReleaseUndrawn();
    // Takes this frame's state and stores the next one's. After the last cover goes, one more
    // frame stays black, and the world is sorted and decoded again only in the frame after it.
    const bool hidden = std::exchange(worldHidden_, covers_ > 0);
    if (hidden) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // Cleared even though nothing is drawn, because SDL does not promise that the last frame's
        // pixels survive a present.
        SDL_RenderClear(renderer_);
        return;
    }
    SortSprites();
    DecodeNewPictures();
    // Sorting a copy leaves cameras_ in enable order, which the stable sort then uses to settle
    // equal depths.
    byDepth_ = cameras_;
    std::stable_sort(byDepth_.begin(), byDepth_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    const BlurEffect* blur = ActiveBlur();
    // Null stands for the window, so the steps below are the same with and without a blur.
    SDL_Texture* world = blur ? blur_.Begin(*this) : nullptr;
    SDL_SetRenderTarget(renderer_, world);
    // Black wherever no camera draws (letterbox bars), unless the first camera fills it all.
    const auto first = std::find_if(byDepth_.begin(), byDepth_.end(),
                                    [](const Camera* c) { return !c->targetTexture; });
    const bool covered =
        first != byDepth_.end() && (*first)->clearFlags == CameraClearFlags::SolidColor && [&] {
            const SDL_Rect v = (*first)->View().viewport;
            return v.x == 0 && v.y == 0 && v.w == width_ && v.h == height_;
        }();
    if (!covered) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    for (const Camera* camera : byDepth_) DrawCamera(*camera, world);
    // The last camera may have left its own target texture bound; the brightness belongs on the
    // world image.
    SDL_SetRenderTarget(renderer_, world);

    // Only the front volume is asked: if its grading is off, a later volume does not take its
    // place.
    if (!volumes_.empty() && volumes_.front()->colorGrading)
        ApplyBrightness(renderer_, volumes_.front()->brightness);
    // Comes after the brightness, so the blurred picture is already graded.
    if (blur) blur_.DrawToScreen(renderer_, blur->dim);
}

// `width` and `height` must be the bound target's own extent: the null rectangle below reads the
// whole of it, in packed rows of width * 4 bytes, into a bitmap of that size.
Bitmap RenderSystem::ReadTarget(int width, int height) {
    Bitmap image(width, height);
    SDL_RenderSetViewport(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             width * 4) != 0)
        throw std::runtime_error(std::string("cannot read pixels back: ") + SDL_GetError());
    return image;
}

Bitmap RenderSystem::ReadScreen() {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    Bitmap image = ReadTarget(width_, height_);
    SDL_SetRenderTarget(renderer_, previous);
    return image;
}

void RenderSystem::RequestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }

void RenderSystem::Present() {
    // Has to come before SDL_RenderPresent, after which the back buffer's content is no longer
    // defined.
    if (screenshot_) {
        try {
            ReadScreen().SavePNG(*screenshot_);
            spdlog::info("screenshot written to {}", screenshot_->string());
        } catch (const std::exception& e) {
            spdlog::error("screenshot: {}", e.what());
        }
        // Dropped after a failure too, so a file that cannot be written is not tried again every
        // frame.
        screenshot_.reset();
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
