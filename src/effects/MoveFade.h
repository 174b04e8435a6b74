#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

// The opacity fade of the smooth movers at `progress` in [0, 1].
// A fade-out runs from 2 to 0, so the sprite stays opaque for the first half of the move.
// Throws MissingReference when a fade is chosen without a renderer.
void ApplyMoveFade(const engine::Ref<engine::SpriteRenderer>& renderer, bool isFadeIn,
                   float fadeInWeight, bool isFadeOut, float progress, engine::Color& fadeColor);
