/*
 * Turns pointer 0 into a drag or a tap. PassiveUpdate reads the current phase and passes it to the
 * matching handler: the start is recorded, enough movement makes one attempt to pick up a drag
 * object, and the release ends that drag or looks for something to tap. The positions,
 * isDragActive and dragObject carry the touch from one call to the next. PassiveFixedUpdate works
 * apart from this and only moves the cursor object.
 */
#include "input/InputManager.h"

#include <exception>
#include <utility>

#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "framework/InputAPI.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviSingleton.h"

using TaviAPI::InputAPI;

void InputManager::Awake() { TaviSingleton::MakeSingleton<InputManager>(this); }

void InputManager::Start() { cursorObject_ = engine::GameObject::FindWithTag("InputCursor"); }

void InputManager::SelfDestroy() {
    if (cursorObject_) engine::Destroy(cursorObject_.get());
    engine::Destroy(this);
}

void InputManager::PassiveUpdate() {
    currentInputType = InputAPI::GetCurrentInputType(0);
    switch (currentInputType) {
        case InputType::Began:
            TouchBegan();
            break;
        case InputType::Moved:
        case InputType::Stationary:
            TouchMoved();
            break;
        case InputType::Ended:
            TouchEnded();
            break;
        case InputType::Canceled:
        case InputType::None:
            break;
    }
}

// Both positions are set, so a touch released without moving has a distance of zero and counts as
// a tap.
void InputManager::TouchBegan() { startPos = inputPos = InputAPI::GetInputPos(0); }

void InputManager::TouchMoved() {
    inputPos = InputAPI::GetInputPos(0);
    if (isDragActive || engine::Vec2::Distance(startPos, inputPos) <= kDragDistance) return;
    // One drag attempt per touch, found or not.
    isDragActive = true;
    // The search uses the finger's position now, after it has passed the drag distance, not the
    // point where the touch began.
    if (auto* found = FindObjectUnderTouch<DragDropObjectBase>()) {
        dragObject = found;
        found->InteractionBegin();
    }
}

void InputManager::TouchEnded() {
    isDragActive = false;
    hit = {};
    // A finished drag returns before the tap test, so it does not also count as a tap. A drag
    // attempt that found nothing does go on to that test.
    if (dragObject) {
        // Let go before ending it: an end that throws must not be repeated at every touch.
        std::exchange(dragObject, {})->InteractionEnd();
        return;
    }
    // The tap distance is measured to the last position seen while down, not the release.
    if (engine::Vec2::Distance(startPos, inputPos) >= kTapDistance) return;
    if (auto* found = FindObjectUnderTouch<TouchObjectBase>()) {
        touchObject = found;
        found->InteractionBegin();
    }
}

// Gives the T under the finger or null. UI under the pointer blocks the search, and the component
// must sit on the very object whose collider was hit. An exception is logged and counts as nothing
// found, so the touch handlers need only a null check.
template <class T>
T* InputManager::FindObjectUnderTouch() {
    try {
        if (engine::EventSystem::IsPointerOverGameObject()) return nullptr;
        hit =
            InputAPI::SearchHitWithVec2_IncludingComponent<T>(InputAPI::GetInputPos(0), inputLayer);
        if (!hit) return nullptr;
        const engine::GameObject& object = hit.collider->gameObject();
        if (object.layer() != engine::NameToLayer(inputLayer)) return nullptr;
        return object.GetComponent<T>();
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
        return nullptr;
    }
}

void InputManager::PassiveFixedUpdate() {
    // Searched again at each fixed step while missing, so a cursor object that appears later is
    // picked up.
    if (!cursorObject_) {
        cursorObject_ = engine::GameObject::FindWithTag("InputCursor");
        if (!cursorObject_) return;
    }
    // Without a touch the cursor stays where it is.
    if (engine::Input::touchCount() == 0) return;
    // If the screen point gives no world position, the cursor is left where it is; otherwise it is
    // kept at z 0.
    if (auto world = InputAPI::ScreenToWorld(InputAPI::GetInputPos(0)))
        cursorObject_->transform().SetPosition({world->x, world->y, 0});
}
