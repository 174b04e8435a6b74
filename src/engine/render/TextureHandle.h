#pragma once

#include <SDL.h>

#include <memory>
#include <utility>

namespace engine {

// An SDL texture owned by whichever goes first: this handle or its renderer. Destroying a
// renderer frees its textures, so a handle that outlives it must neither free nor hand out
// its pointer again.
class TextureHandle {
public:
    TextureHandle() = default;
    TextureHandle(SDL_Texture* texture, std::weak_ptr<void> rendererLife)
        : texture_(texture), rendererLife_(std::move(rendererLife)) {}
    ~TextureHandle() { reset(); }
    TextureHandle(TextureHandle&& o) noexcept
        : texture_(std::exchange(o.texture_, nullptr)), rendererLife_(std::move(o.rendererLife_)) {}
    TextureHandle& operator=(TextureHandle&& o) noexcept {
        if (this != &o) {
            reset();
            texture_ = std::exchange(o.texture_, nullptr);
            rendererLife_ = std::move(o.rendererLife_);
        }
        return *this;
    }

    // Null once the renderer is gone.
    SDL_Texture* get() const { return rendererLife_.expired() ? nullptr : texture_; }
    bool rendererAlive() const { return !rendererLife_.expired(); }
    void reset() {
        if (SDL_Texture* t = get()) SDL_DestroyTexture(t);
        texture_ = nullptr;
    }

private:
    SDL_Texture* texture_ = nullptr;
    std::weak_ptr<void> rendererLife_;
};

}  // namespace engine
