#pragma once

#include <SDL.h>

#include <vector>

// Records the SDL drawing calls the program makes (the bench links them wrapped), so a frame
// the engine drew can be replayed as bare SDL calls on the same renderer.
struct DrawCall {
    enum Kind {
        SetTarget,
        SetViewport,
        SetDrawColor,
        SetDrawBlend,
        FillRect,
        FillRectF,
        Clear,
        ColorMod,
        AlphaMod,
        TextureBlend,
        TextureScale,
        Copy,
        CopyF,
        CopyExF,
    } kind;
    SDL_Texture* texture = nullptr;
    bool hasSrc = false, hasDst = false, hasCenter = false;
    SDL_Rect src{}, rect{};
    SDL_FRect dst{};
    SDL_FPoint center{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Uint8 rgba[4]{};
    int mode = 0;  // blend or scale mode
};

namespace draw_capture {

// Calls made until Stop are appended to `into` (and still made).
void Start(std::vector<DrawCall>& into);
void Stop();
void Replay(SDL_Renderer* renderer, const std::vector<DrawCall>& calls);

}  // namespace draw_capture
