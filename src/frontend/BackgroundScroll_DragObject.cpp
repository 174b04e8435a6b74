/*
 * Turns a drag into a horizontal shift of the background and then into a swipe direction.
 * InteractionBegin stores the starting points, PassiveUpdate eases towards the finger while the
 * drag lasts, and InteractionEnd compares the first and last touch.
 */
#include "frontend/BackgroundScroll_DragObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/InputAPI.h"
#include "frontend/StoreFinder.h"

namespace {
constexpr float kPullPastEnd = 2.0f;
constexpr float kSwipeDistance = 1.0f;
}  // namespace

engine::Vec2 BackgroundScroll_DragObject::TouchWorld() {
    using TaviAPI::InputAPI;
    // A touch that cannot be converted counts as the world origin.
    return InputAPI::ScreenToWorld(InputAPI::GetInputPos(0)).value_or(engine::Vec2{});
}

void BackgroundScroll_DragObject::InteractionBegin() {
    SetInteractionActive(true);
    inputPos = lastPos = TouchWorld();
    const engine::Vec3 p = transform().localPosition();
    deltaPos = {p.x, p.y};
    if (StoreFinder* finder = storeFinder.get()) finder->DragStart();
}

void BackgroundScroll_DragObject::PassiveUpdate() {
    if (!interactionActive()) return;
    const engine::Vec2 touch = TouchWorld();
    // Kept every frame because InteractionEnd does not read the touch again.
    lastPos = touch;
    // Starting at x 4, a finger moving from 1 to -2 at sensitivity 1 gives a target of 1.
    correctedValue = (touch.x - inputPos.x) * sensitivity + deltaPos.x;
    const engine::Vec3 current = transform().localPosition();
    const float t = engine::Time::deltaTime() * lerpSpeed;
    newPos = {current.x + (correctedValue - current.x) * t, current.y};
    // std::clamp needs its lower bound first, which holds because maxX is the smaller: with minX 0
    // and maxX -20 the range is -22 to 2.
    newPos.x = std::clamp(newPos.x, maxX - kPullPastEnd, minX + kPullPastEnd);
    transform().SetLocalPosition({newPos.x, newPos.y, current.z});
}

void BackgroundScroll_DragObject::InteractionEnd() {
    using State = StoreFinder::DRAGSTATE;
    State state = State::RIGHT;
    // The distance covers both axes, so a long vertical drag is not NONE.
    if (engine::Vec2::Distance(inputPos, lastPos) < kSwipeDistance)
        state = State::NONE;
    else if (inputPos.x < lastPos.x)
        state = State::LEFT;
    SetInteractionActive(false);
    if (StoreFinder* finder = storeFinder.get()) finder->DragEnd(state);
}

void BackgroundScroll_DragObject::Reflect(engine::Fields& f) {
    DragDropObjectBase::Reflect(f);
    f("lerpSpeed", lerpSpeed);
    f("sensitivity", sensitivity);
    f("minX", minX);
    f("maxX", maxX);
    f("storeFinder", storeFinder);
}
