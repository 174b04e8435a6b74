#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Places a UI object inside its parent's rect, as Unity does. The anchors mark a region of
// the parent's rect (fractions, origin bottom-left); sizeDelta is how much larger than that
// region the object is; anchoredPosition moves the pivot away from its spot in the region.
// All in canvas units. The Transform's local scale also applies, about the pivot, to the
// object and its children (pop-up effects); its position and rotation do not.
class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    // Unity's rect: the size, placed relative to the pivot, in canvas units.
    Rect rect() const;
    // In canvas units from the canvas's bottom-left corner, before scales.
    Rect canvasRect() const;
    // In screen pixels, origin bottom-left, with the canvas scale and the local scales.
    Rect screenRect() const;

    // The rect this makes inside the parent rect `parent` (canvas units).
    Rect Place(const Rect& parent) const;

    void Reflect(Fields& f) override;
};

// Where a UI object lands: its rect in canvas units, and the map from canvas units to
// screen pixels (the canvas scale and the local scales of the object and its parents).
struct LayoutNode {
    Rect rect;
    Affine2 toScreen;
    float canvasScale = 1;

    // The object's place, found from its outermost canvas down; an object under no canvas
    // is placed as if on a default one covering the screen.
    static LayoutNode Of(const GameObject& object);
    // The root of a canvas: the whole screen.
    static LayoutNode OfCanvasRoot(float scaleFactor, float screenWidth, float screenHeight);
    // A child object's place inside this one.
    LayoutNode Child(const GameObject& child) const;
    // Screen pixels, origin bottom-left.
    Rect ScreenRect() const;
};

}  // namespace engine
