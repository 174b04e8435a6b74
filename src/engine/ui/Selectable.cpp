/*
 * Keeps a pressed flag from the pointer events and sets the graphic's tint from it in every
 * LateUpdate. The disabled colour wins over the pressed one.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

Graphic* Selectable::tinted() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

// A press that starts while not interactable stays unpressed, even if the control is enabled
// before the release.
void Selectable::OnPointerDown(const PointerEventData&) { pressed_ = interactable; }

void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Selectable::LateUpdate() {
    if (Graphic* g = tinted())
        g->SetTint(!interactable ? colors.disabledColor
                   : pressed_    ? colors.pressedColor
                                 : colors.normalColor);
}

// Drops the press and puts back the neutral tint, since LateUpdate no longer sets it.
void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = tinted()) g->SetTint(Color::White());
}

void Selectable::Reflect(Fields& f) {
    f("interactable", interactable);
    f("targetGraphic", targetGraphic);
    f("colors", colors);
}

}  // namespace engine
