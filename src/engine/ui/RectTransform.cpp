/*
 * Works out where UI objects land, in canvas units and in screen pixels. LayoutNode::Of climbs the
 * parents to find the outermost canvas, then comes back down, and Child places each object in the
 * rect of the one above through Place. Nothing is cached, so each rect query repeats the walk.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

namespace engine {

// With the default anchors, pivot and size in an 800x600 parent, the region is the point (400,
// 300) and the result is {350, 250, 100, 100}.
Rect RectTransform::Place(const Rect& parent) const {
    const float minX = parent.x + anchorMin.x * parent.width;
    const float maxX = parent.x + anchorMax.x * parent.width;
    const float minY = parent.y + anchorMin.y * parent.height;
    const float maxY = parent.y + anchorMax.y * parent.height;
    // With anchors 0 and 1 across 800 units, a sizeDelta of -20 gives a width of 780.
    const float width = maxX - minX + sizeDelta.x;
    const float height = maxY - minY + sizeDelta.y;
    const float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    const float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return {pivotX - pivot.x * width, pivotY - pivot.y * height, width, height};
}

Rect RectTransform::rect() const {
    const Rect r = canvasRect();
    return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
}

Rect RectTransform::canvasRect() const { return LayoutNode::Of(gameObject()).rect; }

Rect RectTransform::screenRect() const { return LayoutNode::Of(gameObject()).ScreenRect(); }

void RectTransform::Reflect(Fields& f) {
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
    f("pivot", pivot);
}

LayoutNode LayoutNode::OfCanvasRoot(float scaleFactor, float screenWidth, float screenHeight) {
    LayoutNode node;
    node.canvasScale = scaleFactor;
    // The scale must not be zero. At scale 2, a 1920 pixel screen is 960 units wide.
    node.rect = {0, 0, screenWidth / scaleFactor, screenHeight / scaleFactor};
    node.toScreen = Affine2{scaleFactor, 0, 0, scaleFactor, 0, 0};
    return node;
}

LayoutNode LayoutNode::Of(const GameObject& object) {
    std::vector<const GameObject*> chain;  // object first, root last
    for (const GameObject* go = &object; go; go = go->parent()) chain.push_back(go);
    // The chain is searched from the root, so a canvas nested in another is placed like any child.
    auto outermost = std::find_if(chain.rbegin(), chain.rend(),
                                  [](const GameObject* go) { return go->GetComponent<Canvas>(); });
    LayoutNode node;
    if (outermost != chain.rend()) {
        node = (*outermost)->GetComponent<Canvas>()->rootLayout();
        // rootLayout already covers the canvas's own object, so the descent starts at the next one
        // down.
        ++outermost;
    } else {
        const auto& screen = Runtime::Current().render();
        const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
        node = OfCanvasRoot(Canvas::ScaleFactorFor(h, Canvas::kDefaultReference.y), w, h);
        outermost = chain.rbegin();
    }
    for (auto it = outermost; it != chain.rend(); ++it) node = node.Child(**it);
    return node;
}

LayoutNode LayoutNode::Child(const GameObject& child) const {
    const auto* rt = child.GetComponent<RectTransform>();
    // An object without a RectTransform hands on its parent's layout, and its local scale is not
    // applied.
    if (!rt) return *this;
    LayoutNode node = *this;
    node.rect = rt->Place(rect);
    const Vec3 s = child.transform().localScale();
    // Scaling about the pivot needs the shift p - s * p: with the pivot at 100 and scale 2, x maps
    // to 2x - 100, so 100 stays put. The rect itself remains unscaled.
    if (s.x != 1 || s.y != 1) {
        const Vec2 p{node.rect.x + rt->pivot.x * node.rect.width,
                     node.rect.y + rt->pivot.y * node.rect.height};
        node.toScreen = toScreen * Affine2{s.x, 0, 0, s.y, p.x - s.x * p.x, p.y - s.y * p.y};
    }
    return node;
}

Rect LayoutNode::ScreenRect() const {
    const Vec2 a = toScreen.Apply({rect.x, rect.y});
    const Vec2 b = toScreen.Apply({rect.x + rect.width, rect.y + rect.height});
    // A negative local scale swaps the corners, hence the minimum and the absolute size.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace engine
