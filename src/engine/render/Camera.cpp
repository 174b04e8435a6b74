/*
 * Maps between world units, target pixels and the normalised viewport, and registers the camera
 * with the renderer while enabled. View() is the base: it rounds the viewport to whole pixels with
 * the origin at the top left, and pixelRect() flips that to a bottom-left origin. The two point
 * conversions use both, so they undo each other, up to float rounding, while the scale is
 * positive.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* c : Runtime::Current().render().cameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

SDL_Point Camera::TargetSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    const RenderSystem& render = Runtime::Current().render();
    return {render.width(), render.height()};
}

CameraView Camera::View() const {
    const SDL_Point size = TargetSize();
    // Both edges are rounded, not the width, so viewports that share an edge value meet without a
    // gap or overlap.
    auto edge = [](float v, int extent) {
        return std::clamp(static_cast<int>(std::lround(v * extent)), 0, extent);
    };
    const int x0 = edge(rect.x, size.x), x1 = edge(rect.x + rect.width, size.x);
    const int y0 = edge(rect.y, size.y), y1 = edge(rect.y + rect.height, size.y);
    CameraView v;
    // Flips y for SDL: the lower half of a 720-pixel target has y0 = 0 and y1 = 360, giving y 360
    // and height 360; at orthographicSize 5 that is 36 pixels per unit.
    v.viewport = {x0, size.y - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    v.targetHeight = size.y;
    v.center = transform().position().xy();
    v.pixelsPerUnit = orthographicSize > 0 ? v.viewport.h / (2 * orthographicSize) : 0;
    return v;
}

Rect Camera::pixelRect() const {
    const CameraView v = View();
    return {static_cast<float>(v.viewport.x),
            static_cast<float>(v.targetHeight - v.viewport.y - v.viewport.h),
            static_cast<float>(v.viewport.w), static_cast<float>(v.viewport.h)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const CameraView v = View();
    const Rect px = pixelRect();
    const Vec3 eye = transform().position();
    // A zero scale would divide by zero below, so here the result keeps the camera's own x and y.
    if (v.pixelsPerUnit <= 0) return {eye.x, eye.y, eye.z + screen.z};
    return {eye.x + (screen.x - px.x - px.width * 0.5f) / v.pixelsPerUnit,
            eye.y + (screen.y - px.y - px.height * 0.5f) / v.pixelsPerUnit, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const CameraView v = View();
    const Rect px = pixelRect();
    const Vec3 eye = transform().position();
    return {px.x + px.width * 0.5f + (world.x - eye.x) * v.pixelsPerUnit,
            px.y + px.height * 0.5f + (world.y - eye.y) * v.pixelsPerUnit, world.z - eye.z};
}

void Camera::Render() { Runtime::Current().render().RenderCamera(*this); }

void Camera::Reflect(Fields& f) {
    // Rect gets its field names here; the reference makes changes reach the camera's own rect.
    struct RectFields {
        Rect& r;
        void Reflect(Fields& f) {
            f("x", r.x);
            f("y", r.y);
            f("width", r.width);
            f("height", r.height);
        }
    } rectFields{rect};
    f("orthographicSize", orthographicSize);
    f("backgroundColor", backgroundColor);
    f("clearFlags", clearFlags);
    f("rect", rectFields);
    f("depth", depth);
    f("cullingMask", cullingMask);
}

void Camera::OnEnable() { Runtime::Current().render().Add(*this); }
void Camera::OnDisable() { Runtime::Current().render().Remove(*this); }

}  // namespace engine
