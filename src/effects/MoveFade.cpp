/*
 * Sets a sprite's alpha from a move's progress, keeping its tint.
 */
#include "effects/MoveFade.h"

void ApplyMoveFade(const engine::Ref<engine::SpriteRenderer>& renderer, bool isFadeIn,
                   float fadeInWeight, bool isFadeOut, float progress, engine::Color& fadeColor) {
    if (!isFadeIn && !isFadeOut) return;
    fadeColor = renderer->color;
    // Fade-in wins over fade-out; fading out at 0.75 gives 0.5.
    fadeColor.a = isFadeIn ? engine::Lerp(0, fadeInWeight, progress) : engine::Lerp(2, 0, progress);
    renderer->color = fadeColor;
}
