#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A part of a texture in texture coordinates (0..1, origin bottom-left).
struct UvRect : Rect {
    void Reflect(Fields& f) {
        f("x", x);
        f("y", y);
        f("width", width);
        f("height", height);
    }
};

// A whole texture (or the uvRect part of it) over the rect, tinted by the colour. Any SDL
// texture can be shown by wrapping it in a Texture, such as a picture captured by a camera.
class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    UvRect uvRect{{0, 0, 1, 1}};

    void Draw(SDL_Renderer* renderer, const DrawArea& area) override;
    void Reflect(Fields& f) override;
};

}  // namespace engine
