/*
 * Exposes a sprite renderer's settings as named fields and registers it with the current runtime's
 * render system on enable, removing it again on disable.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void SpriteRenderer::Reflect(Fields& f) {
    f("sprite", sprite);
    f("color", color);
    f("flipX", flipX);
    f("flipY", flipY);
    f("sortingLayer", sortingLayerName);
    f("sortingOrder", sortingOrder);
}

void SpriteRenderer::OnEnable() { Runtime::Current().render().Add(*this); }
void SpriteRenderer::OnDisable() { Runtime::Current().render().Remove(*this); }

}  // namespace engine
