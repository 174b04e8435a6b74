/*
 * Works out how canvas units map to screen pixels from the renderer's current size, and keeps the
 * canvas registered with the UI system while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

// A height of zero or less on either side gives 1, which avoids dividing by zero; otherwise 720
// pixels over a reference of 1080 give about 0.667.
float Canvas::ScaleFactorFor(float screenHeight, float referenceHeight) {
    return referenceHeight > 0 && screenHeight > 0 ? screenHeight / referenceHeight : 1.0f;
}

float Canvas::scaleFactor() const {
    return ScaleFactorFor(static_cast<float>(Runtime::Current().render().height()),
                          referenceResolution.y);
}

LayoutNode Canvas::rootLayout() const {
    const auto& screen = Runtime::Current().render();
    return LayoutNode::OfCanvasRoot(scaleFactor(), static_cast<float>(screen.width()),
                                    static_cast<float>(screen.height()));
}

void Canvas::Reflect(Fields& f) {
    f("referenceResolution", referenceResolution);
    f("sortingOrder", sortingOrder);
}

void Canvas::OnEnable() { Runtime::Current().ui().AddCanvas(*this); }

void Canvas::OnDisable() { Runtime::Current().ui().RemoveCanvas(*this); }

}  // namespace engine
