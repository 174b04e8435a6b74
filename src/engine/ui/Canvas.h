#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct LayoutNode;

// A screen-space overlay: its object's rect is the whole screen, and its UI draws after the
// world cameras, canvas by canvas in sortingOrder (equal orders: the one enabled first).
// UI is laid out in canvas units and the canvas scales with the screen by height, as
// Unity's "scale with screen size" matching height: scaleFactor = screen height /
// reference height, so the canvas is always referenceResolution.y units tall and as wide
// as the screen's aspect makes it (1920 units on a 16:9 screen).
// A canvas inside another canvas is part of the outer one.
class Canvas final : public Component {
public:
    static constexpr Vec2 kDefaultReference{1920, 1080};

    Vec2 referenceResolution = kDefaultReference;
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    LayoutNode rootLayout() const;

    static float ScaleFactorFor(float screenHeight, float referenceHeight);

    void Reflect(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
