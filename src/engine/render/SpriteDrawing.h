#pragma once

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;

// Where and how SDL draws one sprite.
struct SpritePlacement {
    SDL_FRect dst;      // the image before turning, flipped, in viewport pixels
    SDL_FPoint center;  // the pivot inside dst, which the turn goes around
    double angle;       // degrees clockwise on screen, as SDL takes it; 0 when not turned
    SDL_RendererFlip flip;
};

// `localToWorld` already holds the renderer's flips (as a scale of -1).
SpritePlacement PlaceSprite(const Sprite& sprite, const Affine2& localToWorld,
                            const CameraView& view);

// The renderer's sprite placed in `view`, with the renderer's flips.
SpritePlacement PlaceSprite(const SpriteRenderer& spriteRenderer, const CameraView& view);

// Screen pixels per art pixel of a sprite placed at `p`: the larger of the two sides.
float DrawnScale(const SpritePlacement& p, const Sprite& sprite);

// False when `p` lies wholly outside the viewport, turned or not: nothing to draw or decode.
bool InView(const SpritePlacement& p, const CameraView& view);

// Draws the renderer's sprite, if it has one and it is in view, into the current viewport.
void DrawSprite(SDL_Renderer* renderer, const SpriteRenderer& spriteRenderer,
                const CameraView& view);

}  // namespace engine
