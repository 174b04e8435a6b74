// Temporary: lets the animation tests link until the renderer lands.
#include "engine/render/SpriteRenderer.h"

#include "engine/content/ContentError.h"

namespace engine {

void SpriteRenderer::Reflect(Fields& f) {
    f("sprite", sprite);
    f("color", color);
    f("flipX", flipX);
    f("flipY", flipY);
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
}

void SpriteRenderer::OnEnable() {}
void SpriteRenderer::OnDisable() {}

Sprite::Sprite(std::string path, std::string name, std::shared_ptr<Texture> texture, SDL_Rect rect,
               Vec2 pivot, float pixelsPerUnit)
    : path_(std::move(path)),
      name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    throw ContentError(path, "no such sprite");
}

}  // namespace engine
