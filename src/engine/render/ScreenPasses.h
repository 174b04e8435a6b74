#pragma once

#include <SDL.h>

#include "engine/render/TextureHandle.h"

namespace engine {

class RenderSystem;

// Lightens or darkens the whole current target (see PostProcessVolume for the scale).
void ApplyBrightness(SDL_Renderer* renderer, float brightness);

// The blur under the UI (see BlurEffect). Keeps its offscreen images from frame to frame.
class BlurPass {
public:
    // The offscreen image, the size of the screen, that the world is drawn into this frame.
    SDL_Texture* Begin(RenderSystem& render);
    // Draws the world image blurred and dimmed onto the screen.
    void DrawToScreen(SDL_Renderer* renderer, float dim);

private:
    static constexpr int kHalvings = 3;
    TextureHandle world_;
    TextureHandle halves_[kHalvings];
    int width_ = 0, height_ = 0;
};

}  // namespace engine
