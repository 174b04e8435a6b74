#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Fonts;
class GameObject;
class Graphic;
class PointerDispatch;
struct LayoutNode;

// The UI of every enabled canvas. Each frame, right after input, touch 0 is cast against
// the raycast targets (topmost first) and the pointer events go out (see EventSystem);
// after the world cameras, the canvases draw in sorting order, each object's graphics
// before its children and siblings in hierarchy order.
class UISystem {
public:
    UISystem();
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    void ProcessPointer();
    void Render();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // The topmost active raycast target under a screen point (pixels, origin bottom-left).
    Graphic* Raycast(Vec2 screenPoint);
    // Whether touch 0 was over a raycast target at this frame's pointer pass.
    bool pointerOverUI() const { return pointerOverUI_; }
    Fonts& fonts();

private:
    // Calls visit(graphic, node) for every live graphic, in drawing order.
    template <class F>
    void EachGraphic(F&& visit);
    template <class F>
    void EachGraphicUnder(const GameObject& go, const LayoutNode& node, F& visit);

    std::vector<Canvas*> canvases_;  // in the order they were enabled
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<PointerDispatch> pointer_;
    bool pointerOverUI_ = false;
};

}  // namespace engine
