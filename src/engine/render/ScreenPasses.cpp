/*
 * Full-screen effects made from plain SDL fills and copies. For the blur, Begin must run first in
 * a frame, the world is drawn into the image it returns, and DrawToScreen then shrinks that image
 * step by step and stretches it over the window.
 */
#include "engine/render/ScreenPasses.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
Uint8 Level(float fraction) {
    return static_cast<Uint8>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 255));
}
}  // namespace

void ApplyBrightness(SDL_Renderer* renderer, float brightness) {
    const float b = std::clamp(brightness, -100.0f, 100.0f);
    if (b == 0) return;
    // SDL has no subtractive blend the software renderer honours, so darkening multiplies.
    const Uint8 v = Level(b > 0 ? b / 100 : 1 + b / 100);
    SDL_SetRenderDrawBlendMode(renderer, b > 0 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(renderer, v, v, v, 255);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SDL_Texture* BlurPass::Begin(RenderSystem& render) {
    // The images are rebuilt only on first use or when the screen size has changed.
    if (!world_.get() || width_ != render.width() || height_ != render.height()) {
        width_ = render.width();
        height_ = render.height();
        auto make = [&](int w, int h) {
            // A tiny screen halves to nothing (5 >> 3 is 0), which SDL refuses as a size.
            TextureHandle t = render.CreateTarget(std::max(1, w), std::max(1, h));
            SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
            return t;
        };
        world_ = make(width_, height_);
        for (int i = 0; i < kHalvings; ++i)
            halves_[i] = make(width_ >> (i + 1), height_ >> (i + 1));
    }
    return world_.get();
}

void BlurPass::DrawToScreen(SDL_Renderer* renderer, float dim) {
    // Each linear halving averages 2x2 pixels; three of them blur like an 8x8 box.
    SDL_Texture* from = world_.get();
    // A 1920x1080 world shrinks to 960x540, 480x270 and 240x135.
    for (auto& half : halves_) {
        SDL_SetRenderTarget(renderer, half.get());
        SDL_RenderCopy(renderer, from, nullptr, nullptr);
        from = half.get();
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, from, nullptr, nullptr);
    if (dim > 0) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, Level(dim));
        SDL_RenderFillRect(renderer, nullptr);
    }
}

}  // namespace engine
