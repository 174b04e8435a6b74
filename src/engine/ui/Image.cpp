/*
 * Draws a sprite, or a filled rectangle when there is no texture to show. The destination rect is
 * settled first, because the scale it gives the sprite is what the texture is asked for. The
 * source rect then comes from the same Texture, after it has been tinted.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

SDL_FRect FitAspect(const SDL_FRect& area, float aspect) {
    // Both divisions below need positive values, so such an area comes back unchanged.
    if (aspect <= 0 || area.h <= 0) return area;
    SDL_FRect out = area;
    // For a 200x100 area and aspect 1, 2 > 1, so the width shrinks to 100 and x moves by 50.
    if (area.w / area.h > aspect)
        out.w = area.h * aspect;
    else
        out.h = area.w / aspect;
    out.x = area.x + (area.w - out.w) / 2;
    out.y = area.y + (area.h - out.h) / 2;
    return out;
}

void Image::Draw(SDL_Renderer* renderer, const DrawArea& area) {
    const Color c = drawColor();
    if (!sprite || !sprite->texture()) {
        SDL_SetRenderDrawColor(renderer, ColorByte(c.r), ColorByte(c.g), ColorByte(c.b),
                               ColorByte(c.a));
        SDL_RenderFillRectF(renderer, &area.dst);
        return;
    }
    Texture& texture = *sprite->texture();
    const SDL_Rect& art = sprite->rect();
    const SDL_FRect dst = preserveAspect && art.h > 0
                              ? FitAspect(area.dst, static_cast<float>(art.w) / art.h)
                              : area.dst;
    // The larger of the two scales counts: 64x64 art drawn at 128x32 asks for 2, not 0.5.
    SDL_Texture* sdl = texture.DrawnAt(std::max(std::abs(dst.w) / static_cast<float>(art.w),
                                                std::abs(dst.h) / static_cast<float>(art.h)));
    if (!sdl) return;
    texture.Modulate({ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)});
    const SDL_Rect src = texture.Source(art);
    SDL_RenderCopyF(renderer, sdl, &src, &dst);
}

void Image::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f("sprite", sprite);
    f("preserveAspect", preserveAspect);
}

}  // namespace engine
