#pragma once

#include <SDL.h>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Where a graphic is drawn this frame.
struct DrawArea {
    // Screen pixels, SDL's top-left origin, every scale applied.
    SDL_FRect dst;
    // The object's rect size in canvas units.
    Vec2 size;
    // Screen pixels per canvas unit.
    float canvasScale;
};

// Something a canvas draws in its object's rect, in hierarchy order. A raycast target
// takes the pointer: it is what pointer events and EventSystem::IsPointerOverGameObject
// see, even when fully transparent.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // A multiplier on the colour, set by the Button or Dropdown that uses this graphic.
    void SetTint(Color tint) { tint_ = tint; }
    Color drawColor() const;

    virtual void Draw(SDL_Renderer* renderer, const DrawArea& area) = 0;

    void Reflect(Fields& f) override;

private:
    Color tint_ = Color::White();
};

// SDL's 8-bit value of a colour component.
Uint8 ColorByte(float component);

}  // namespace engine
