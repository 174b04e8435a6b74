#include "effects/MoveFade.h"

void ApplyMoveFade(const engine::Ref<engine::SpriteRenderer>& renderer, bool isFadeIn,
                   float fadeInWeight, bool isFadeOut, float progress, engine::Color& fadeColor) {
    if (!isFadeIn && !isFadeOut) return;
    const float t = engine::Clamp01(progress);
    fadeColor = renderer->color;
    fadeColor.a = isFadeIn ? engine::Lerp(0, fadeInWeight, t) : engine::Lerp(2, 0, t);
    renderer->color = fadeColor;
}
