/*
 * Creates an offscreen image through the current RenderSystem and reads it back, each time putting
 * back the render target that was set before, so both can happen in the middle of a frame.
 */
#include "engine/render/RenderTexture.h"

#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) : width_(width), height_(height) {
    RenderSystem& render = Runtime::Current().render();
    texture_ = render.CreateTarget(width, height);
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    SDL_Renderer* r = render.renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, texture_.get());
    // A new target's contents are undefined, so it is cleared; zero alpha lets undrawn parts show
    // through when blended.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetRenderTarget(r, previous);
}

Bitmap RenderTexture::ReadPixels() const {
    RenderSystem& render = Runtime::Current().render();
    SDL_Renderer* r = render.renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, texture_.get());
    Bitmap image = render.ReadTarget(width_, height_);
    SDL_SetRenderTarget(r, previous);
    return image;
}

}  // namespace engine
