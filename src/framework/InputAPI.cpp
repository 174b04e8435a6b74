/*
 * Turns engine touches into the game's input types and finds the 2D colliders under a screen
 * point. The searches go through HitsAt, which converts the point with the main camera and then
 * queries physics. Without a main camera they come back empty.
 */
#include "framework/InputAPI.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace TaviAPI {

InputType InputAPI::GetCurrentInputType(int button) {
    if (button < 0 || button >= engine::Input::touchCount()) return InputType::None;
    // The cast relies on InputType giving the touch phases the same numbers as the engine does.
    return static_cast<InputType>(engine::Input::GetTouch(button).phase);
}

bool InputAPI::CheckInputBegin(int button) {
    return GetCurrentInputType(button) == InputType::Began;
}

engine::Vec2 InputAPI::GetInputPos(int /*button*/) {
    // With no touch down, where the last one was: a drag cut short holds still.
    if (engine::Input::touchCount() == 0) return engine::Input::lastTouchPosition();
    return engine::Input::GetTouch(0).position;
}

std::optional<engine::Vec2> InputAPI::ScreenToWorld(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
}

std::vector<engine::RaycastHit2D> InputAPI::HitsAt(engine::Vec2 v2pos) {
    const auto world = ScreenToWorld(v2pos);
    if (!world) return {};
    // Zero direction and zero distance reduce the ray to a test of one point.
    return engine::Physics2D::RaycastAll(*world, {0, 0}, 0);
}

engine::RaycastHit2D InputAPI::SearchHitWithVec2(engine::Vec2 v2pos, std::string_view tag) {
    for (engine::RaycastHit2D& hit : HitsAt(v2pos))
        if (hit.collider->gameObject().CompareTag(tag)) return hit;
    return {};
}

}  // namespace TaviAPI
