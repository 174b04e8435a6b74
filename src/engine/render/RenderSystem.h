#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/RuntimeOptions.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ScreenPasses.h"
#include "engine/render/TextureHandle.h"
#include "engine/render/WeakCache.h"

namespace engine {

class BlurEffect;
class Camera;
class PostProcessVolume;
class SpriteRenderer;
class SpriteSheet;
class Texture;

// The window and its renderer. Headless runs use SDL's dummy video driver with the software
// renderer, which still renders and reads back pixels.
//
// A frame: RenderWorld draws every enabled camera by depth (each into its target texture or
// onto the screen), then the brightness of the first enabled PostProcessVolume, then, with
// an enabled BlurEffect on an enabled camera, the blurred and dimmed world. The UI draws on
// top of that; Present shows the frame (writing a requested screenshot just before).
class RenderSystem {
public:
    // The smallest window the player can make (windowed runs).
    static constexpr int kMinWindowWidth = 640, kMinWindowHeight = 360;
    explicit RenderSystem(const RuntimeOptions& options);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The drawable size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // Screen pixels per art pixel of a picture shown at its size on the 1920x1080 reference
    // screen, at most 1: no picture is decoded coarser than this.
    float pictureScale() const { return pictureScale_; }

    void OnWindowEvent(const SDL_WindowEvent& e);
    void RenderWorld();
    void Present();

    // Renders one camera now, into its target texture or onto the screen.
    void RenderCamera(Camera& camera);
    // The screen as drawn so far this frame.
    Bitmap ReadScreen();
    // The next Present writes the frame to `file` as a PNG (failures go to the log).
    void RequestScreenshot(std::filesystem::path file);
    // The current render target's pixels (its whole extent, width x height).
    Bitmap ReadTarget(int width, int height);

    // Components that draw or shape the picture, while enabled; kept in enable order.
    void Add(SpriteRenderer& r) { sprites_.push_back(&r); }
    void Remove(SpriteRenderer& r) { Forget(sprites_, &r); }
    void Add(Camera& c) { cameras_.push_back(&c); }
    void Remove(Camera& c) { Forget(cameras_, &c); }
    void Add(PostProcessVolume& v) { volumes_.push_back(&v); }
    void Remove(PostProcessVolume& v) { Forget(volumes_, &v); }
    void Add(BlurEffect& b) { blurs_.push_back(&b); }
    void Remove(BlurEffect& b) { Forget(blurs_, &b); }
    const std::vector<Camera*>& cameras() const { return cameras_; }

    // Textures made here are released with the renderer if they outlive it.
    TextureHandle Adopt(SDL_Texture* texture) { return TextureHandle(texture, life_); }
    // Throws std::runtime_error when SDL cannot make it.
    TextureHandle CreateTarget(int width, int height);
    WeakCache<Texture>& textures() { return textures_; }
    // `texture` was drawn larger than it holds: the next frame decodes it finer.
    void AskFiner(std::weak_ptr<const Texture> texture) { finer_.push_back(std::move(texture)); }
    // `texture` holds decoded pixels now; they are freed once it goes undrawn a while (a scene
    // left, a template or a clip keeping its sprite), and decoded again when next drawn.
    void Decoded(std::weak_ptr<const Texture> texture) { decoded_.push_back(std::move(texture)); }
    // A scene left: every picture gives its pixels back at once, so the old scene's and the
    // new one's are never held together. What goes on being drawn decodes again.
    void ReleasePictures();
    // Until the scene is left, pictures drawn larger keep the level they hold: a camera move
    // that ends in a scene change is over before finer pictures would pay for themselves.
    void HoldPictureLevels() { levelsHeld_ = true; }
    bool pictureLevelsHeld() const { return levelsHeld_; }
    // An advert over the whole screen hides the world: while it is up the world is not drawn,
    // and its pictures give their pixels back as it comes, before the advert's own decode. The
    // world shows again from the frame after the last cover goes, so a scene left from under
    // an advert is never decoded again.
    void AddCover();
    void RemoveCover() { covers_ = covers_ > 0 ? covers_ - 1 : 0; }
    // Counts the frames drawn.
    std::uint64_t frame() const { return frame_; }
    WeakCache<SpriteSheet>& sheets() { return sheets_; }

private:
    struct DrawEntry {
        std::uint64_t key;  // sorting layer, then sorting order
        SpriteRenderer* renderer;
    };
    template <class T>
    static void Forget(std::vector<T*>& list, T* item) {
        // Scenes unload from the back: look there first.
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (*it == item) {
                list.erase(std::next(it).base());
                return;
            }
    }
    void UpdateSize();
    void SortSprites();
    // Frees the pixels of pictures undrawn for a while.
    void ReleaseUndrawn();
    // Frees the pixels of every decoded picture.
    void ReleaseDecoded();
    // Decodes together the pictures this frame draws for the first time (those in view), and
    // those asking to be finer.
    void DecodeNewPictures();
    // Draws `camera` into its target texture, or into `screen` (the frame's world image).
    void DrawCamera(const Camera& camera, SDL_Texture* screen);
    const BlurEffect* ActiveBlur() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_, height_;
    float pictureScale_ = 1;
    bool levelsHeld_ = false;
    int covers_ = 0;
    bool worldHidden_ = false;  // this frame's world is not drawn
    std::shared_ptr<void> life_;
    WeakCache<Texture> textures_;
    WeakCache<SpriteSheet> sheets_;
    std::vector<std::weak_ptr<const Texture>> finer_, decoded_;
    std::uint64_t frame_ = 1;

    std::vector<SpriteRenderer*> sprites_;
    std::vector<Camera*> cameras_;
    std::vector<PostProcessVolume*> volumes_;
    std::vector<BlurEffect*> blurs_;
    std::vector<DrawEntry> drawOrder_;
    std::vector<Camera*> byDepth_;
    BlurPass blur_;
    std::optional<std::filesystem::path> screenshot_;
};

}  // namespace engine
