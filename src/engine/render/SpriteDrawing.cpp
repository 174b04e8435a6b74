#include "engine/render/SpriteDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Below this many degrees a turn moves no pixel of any sprite the game has.
constexpr double kUnturned = 0.01;

double Normalised(double degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    return degrees;
}

// Matrix arithmetic leaves 63.99999 where 64 was meant, and SDL's software renderer cuts
// rectangles to whole pixels: snap what is that close to a whole pixel onto it.
float Snap(float v) {
    const float whole = std::round(v);
    return std::abs(v - whole) < 1e-3f ? whole : v;
}

// SDL's software renderer scales a copy that reaches past its target's edges through a
// temporary picture of the whole copy: a scaled copy is cut to the viewport first, whole
// source pixels, so only what shows is scaled. The part-pixels at the cut edges are squeezed
// inside. False when nothing shows.
bool CropToView(SDL_Rect& src, SDL_FRect& dst, const CameraView& view) {
    if (static_cast<int>(dst.w) == src.w && static_cast<int>(dst.h) == src.h) return true;
    auto crop = [](int& from, int& length, float& at, float& size, float limit) {
        if (at >= 0 && at + size <= limit) return true;
        const float perPixel = size / static_cast<float>(length);
        const float shownFrom = std::max(0.0f, at), shownTo = std::min(limit, at + size);
        if (shownTo <= shownFrom) return false;
        const int first = static_cast<int>(std::floor((shownFrom - at) / perPixel));
        const int last = std::min(length, static_cast<int>(std::ceil((shownTo - at) / perPixel)));
        const float start = std::max(0.0f, at + static_cast<float>(first) * perPixel);
        const float end = std::min(limit, at + static_cast<float>(last) * perPixel);
        from += first;
        length = last - first;
        at = start;
        size = end - start;
        return length > 0 && size > 0;
    };
    return crop(src.x, src.w, dst.x, dst.w, static_cast<float>(view.viewport.w)) &&
           crop(src.y, src.h, dst.y, dst.h, static_cast<float>(view.viewport.h));
}

Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); }

}  // namespace

SpritePlacement PlaceSprite(const Sprite& sprite, const Affine2& localToWorld,
                            const CameraView& view) {
    const Vec2 scale = localToWorld.Scale();
    double angle = localToWorld.RotationDegrees();
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool flippedX = false, flippedY = false;
    if (scale.x < 0) {
        // A mirror across the vertical axis turned by a is a mirror across the horizontal one
        // turned by a + 180: take the smaller turn, so a plain flipY is not drawn as a turn.
        const double other = Normalised(angle + 180);
        if (std::abs(other) < std::abs(angle)) {
            angle = other;
            flippedY = true;
            flip = SDL_FLIP_VERTICAL;
        } else {
            flippedX = true;
            flip = SDL_FLIP_HORIZONTAL;
        }
    }
    // The matrix's float noise turns 7 degrees into 7.000005; rounding to a thousandth of a
    // degree (no visible change) keeps pictures exact and the same as the intended angle's.
    angle = std::abs(angle) < kUnturned ? 0 : std::round(angle * 1000) / 1000;

    const SDL_Rect& r = sprite.rect();
    const float toScreen = view.pixelsPerUnit / sprite.pixelsPerUnit();
    const float w = Snap(std::abs(scale.x) * r.w * toScreen), h = Snap(scale.y * r.h * toScreen);
    const Vec2 pivot = sprite.pivot();
    const SDL_FPoint center{Snap((flippedX ? 1 - pivot.x : pivot.x) * w),
                            Snap((flippedY ? pivot.y : 1 - pivot.y) * h)};
    const SDL_FPoint at = view.ToViewport({localToWorld.tx, localToWorld.ty});
    return {{Snap(at.x - center.x), Snap(at.y - center.y), w, h},
            center,
            angle == 0 ? 0 : -angle,
            flip};
}

SpritePlacement PlaceSprite(const SpriteRenderer& spriteRenderer, const CameraView& view) {
    Affine2 m = spriteRenderer.transform().localToWorld();
    if (spriteRenderer.flipX || spriteRenderer.flipY)
        m = m * Affine2{spriteRenderer.flipX ? -1.0f : 1.0f, 0, 0,
                        spriteRenderer.flipY ? -1.0f : 1.0f, 0, 0};
    return PlaceSprite(*spriteRenderer.sprite, m, view);
}

float DrawnScale(const SpritePlacement& p, const Sprite& sprite) {
    const SDL_Rect& r = sprite.rect();
    return std::max(std::abs(p.dst.w) / static_cast<float>(r.w),
                    std::abs(p.dst.h) / static_cast<float>(r.h));
}

bool InView(const SpritePlacement& p, const CameraView& view) {
    float left = p.dst.x, top = p.dst.y, right = p.dst.x + p.dst.w, bottom = p.dst.y + p.dst.h;
    if (p.angle != 0) {
        // Turned about the pivot, the picture stays inside the circle through its farthest
        // corner.
        const float cx = p.dst.x + p.center.x, cy = p.dst.y + p.center.y;
        const float dx = std::max(p.center.x, p.dst.w - p.center.x);
        const float dy = std::max(p.center.y, p.dst.h - p.center.y);
        const float radius = std::sqrt(dx * dx + dy * dy);
        left = cx - radius, right = cx + radius, top = cy - radius, bottom = cy + radius;
    }
    return right > 0 && bottom > 0 && left < static_cast<float>(view.viewport.w) &&
           top < static_cast<float>(view.viewport.h);
}

void DrawSprite(SDL_Renderer* renderer, const SpriteRenderer& spriteRenderer,
                const CameraView& view) {
    const Sprite* sprite = spriteRenderer.sprite.get();
    if (!sprite || !sprite->texture() || spriteRenderer.color.a <= 0) return;
    const SpritePlacement p = PlaceSprite(spriteRenderer, view);
    if (!InView(p, view)) return;
    Texture& texture = *sprite->texture();
    SDL_Texture* sdl = texture.DrawnAt(DrawnScale(p, *sprite));
    if (!sdl) return;

    const Color& c = spriteRenderer.color;
    texture.Modulate({Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    SDL_Rect src = texture.Source(sprite->rect());
    if (p.angle == 0 && p.flip == SDL_FLIP_NONE) {
        SDL_FRect dst = p.dst;
        if (CropToView(src, dst, view)) SDL_RenderCopyF(renderer, sdl, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer, sdl, &src, &p.dst, p.angle, &p.center, p.flip);
    }
}

}  // namespace engine
