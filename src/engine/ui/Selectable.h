#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Tints for a control's graphic, multiplied with the graphic's own colour (Unity's defaults).
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

    void Reflect(Fields& f) {
        f("normalColor", normalColor);
        f("pressedColor", pressedColor);
        f("disabledColor", disabledColor);
    }
};

// A control the player presses: tints its target graphic while pressed or when not
// interactable. Without a target graphic, the graphic on its own object is tinted.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool pressed() const { return pressed_; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    void Reflect(Fields& f) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    Graphic* tinted() const;

private:
    bool pressed_ = false;
};

}  // namespace engine
