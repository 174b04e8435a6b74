/*
 * Draws the UI and finds what the pointer is over, using one shared walk over the graphics of the
 * registered canvases. EachGraphic sorts the outer canvases and EachGraphicUnder goes down each
 * hierarchy, working out layout on the way. Because Render and Raycast visit in the same order,
 * the graphic painted last is also the one that takes the touch.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UISystem::UISystem() : pointer_(std::make_unique<PointerDispatch>()) {}
UISystem::~UISystem() = default;

Fonts& UISystem::fonts() {
    if (!fonts_) fonts_ = std::make_unique<Fonts>();
    return *fonts_;
}

void UISystem::AddCanvas(Canvas& canvas) { canvases_.push_back(&canvas); }

void UISystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

// Visits an object's own graphics before its children's, so children are drawn over their parent.
// An inactive child is skipped with everything below it. Each child's layout is derived from its
// parent's node, which saves a walk up to the canvas per object.
template <class F>
void UISystem::EachGraphicUnder(const GameObject& go, const LayoutNode& node, F& visit) {
    for (const auto& c : go.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
            visit(*g, node);
    for (const auto& child : go.children())
        if (child->activeInHierarchy()) EachGraphicUnder(*child, node.Child(*child), visit);
}

template <class F>
void UISystem::EachGraphic(F&& visit) {
    std::vector<Canvas*> order;
    for (Canvas* c : canvases_) {
        // A canvas inside another is drawn as part of the outer one.
        const GameObject* p = c->gameObject().parent();
        while (p && !p->GetComponent<Canvas>()) p = p->parent();
        if (!p) order.push_back(c);
    }
    // The sort must be stable so that equal orders keep their order of registration: A(5), B(0),
    // C(5) gives B, A, C.
    std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* c : order) EachGraphicUnder(c->gameObject(), c->rootLayout(), visit);
}

Graphic* UISystem::Raycast(Vec2 screenPoint) {
    Graphic* top = nullptr;
    EachGraphic([&](Graphic& g, const LayoutNode& node) {
        // No early exit: later graphics lie on top, so the last match has to replace earlier ones.
        if (g.raycastTarget && node.ScreenRect().Contains(screenPoint)) top = &g;
    });
    return top;
}

void UISystem::ProcessPointer() {
    // The UI sees the touches under a cover too: the cover's own buttons are UI.
    const auto& touches = Runtime::Current().input().touches();
    if (touches.empty()) {
        pointerOverUI_ = false;
        // Still called without a touch, so the dispatcher learns that the finger is gone.
        pointer_->Process(nullptr, nullptr);
        return;
    }
    const Touch touch = touches.front();
    Graphic* hit = Raycast(touch.position);
    // Set before the events go out, so handlers run by Process already find this frame's value.
    pointerOverUI_ = hit != nullptr;
    pointer_->Process(&touch, hit ? &hit->gameObject() : nullptr);
}

void UISystem::Render() {
    auto& screen = Runtime::Current().render();
    SDL_Renderer* renderer = screen.renderer();
    const float height = static_cast<float>(screen.height());
    EachGraphic([&](Graphic& g, const LayoutNode& node) {
        const Rect r = node.ScreenRect();
        // Flips y from a bottom-left to SDL's top-left origin: on a screen 1080 high, a rect at y
        // = 100 and 50 tall starts at 930.
        const DrawArea area{{r.x, height - r.y - r.height, r.width, r.height},
                            {node.rect.width, node.rect.height},
                            node.canvasScale};
        Runtime::Current().Guard(g, "Draw", [&] { g.Draw(renderer, area); });
    });
}

}  // namespace engine
