/*
 * Turns a pointer click into the button's bound operations, provided the button is interactable,
 * active and enabled.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable && isActiveAndEnabled())
        InvokeEvent(*this, "onClick", onClick, onClickHandlers);
}

void Button::Reflect(Fields& f) {
    Selectable::Reflect(f);
    f("onClick", onClick);
}

}  // namespace engine
