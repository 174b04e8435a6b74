/*
 * Draws the uvRect part of a texture over the whole area, turning texture fractions into pixels;
 * without a texture it draws nothing.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

namespace engine {

void RawImage::Draw(SDL_Renderer* renderer, const DrawArea& area) {
    if (!texture || !texture->sdl()) return;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // uvRect counts up from the bottom and the source rect down from the top: with h = 100, y = 0
    // and height 0.25, the rows start at 75.
    const SDL_Rect src =
        texture->Source({static_cast<int>(std::lround(uvRect.x * w)),
                         static_cast<int>(std::lround((1 - uvRect.y - uvRect.height) * h)),
                         static_cast<int>(std::lround(uvRect.width * w)),
                         static_cast<int>(std::lround(uvRect.height * h))});
    const Color c = drawColor();
    texture->Modulate({ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)});
    SDL_RenderCopyF(renderer, texture->sdl(), &src, &area.dst);
}

void RawImage::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f("texture", texture);
    f("uvRect", uvRect);
}

}  // namespace engine
