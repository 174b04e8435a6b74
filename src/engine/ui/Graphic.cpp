/*
 * Multiplies a graphic's colour by its tint and turns colour components into bytes.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

namespace engine {

Color Graphic::drawColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

void Graphic::Reflect(Fields& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
}

Uint8 ColorByte(float component) {
    // Clamped, then rounded to nearest: 0.5 gives 127.5, hence 128.
    return static_cast<Uint8>(std::lround(Clamp01(component) * 255.0f));
}

}  // namespace engine
