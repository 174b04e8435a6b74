#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/RuntimeOptions.h"
#include "engine/render/TextureHandle.h"
#include "engine/render/WeakCache.h"

namespace engine {

class SpriteSheet;
class Texture;

// The window and its renderer. Headless runs use SDL's dummy video driver with the software
// renderer, which still renders and reads back pixels.
class RenderSystem {
public:
    explicit RenderSystem(const RuntimeOptions& options);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The drawable size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    void OnWindowEvent(const SDL_WindowEvent& e);
    void RenderWorld();
    void Present();

    // Textures made here are released with the renderer if they outlive it.
    TextureHandle Adopt(SDL_Texture* texture) { return TextureHandle(texture, life_); }
    WeakCache<Texture>& textures() { return textures_; }
    WeakCache<SpriteSheet>& sheets() { return sheets_; }

private:
    void UpdateSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_, height_;
    std::shared_ptr<void> life_;
    WeakCache<Texture> textures_;
    WeakCache<SpriteSheet> sheets_;
};

}  // namespace engine
