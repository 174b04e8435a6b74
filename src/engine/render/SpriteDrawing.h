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

// Draws the renderer's sprite, if it has one, into the current viewport.
void DrawSprite(SDL_Renderer* renderer, const SpriteRenderer& spriteRenderer,
                const CameraView& view);

}  // namespace engine
