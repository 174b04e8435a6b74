/*
 * Brings spoons to the rack in two ways. Spoon_TouchObject answers a tap by creating a spoon near
 * its slot on the main rack and sliding it in, and SpoonObject hangs a copy under the cursor and
 * offers it to the rack where the finger lifts. Both finish in the rack's AddSpoon, which may
 * refuse; the spoon is then retired here, since the rack has not taken it.
 */
#include "making/Spoons.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/InputAPI.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviSingleton.h"
#include "input/InputManager.h"
#include "making/IceCreamContainer.h"
#include "making/IceCreamRackObject.h"
#include "making/MakingCommon.h"
#include "objects/ObjectManager.h"

void Spoon_TouchObject::Reflect(engine::Fields& f) {
    f("spoon_Prefab", spoon_Prefab);
    f("finishMargin", finishMargin);
    f("dropClip", dropClip);
}

void Spoon_TouchObject::Start() {
    posData = GetComponent<ObjectPosData>();
    setPositionSmooth = GetComponent<SetPositionSmooth_Object>();
}

void Spoon_TouchObject::InteractionBegin() {
    iceCreamRack = making::MainRack();
    if (!iceCreamRack || !spoon_Prefab || !iceCreamRack->iceCreamContainer()) return;
    const auto& record = iceCreamRack->GetOrderData();
    // The count before adding may be 0, 1 or 2, which matches the rack's limit of three. A set
    // spoonObject means an earlier spoon is still sliding, so a second tap is ignored.
    if (iceCreamRack->iceCreamObject_List.empty() || record->spoonCount > 2 ||
        making::IsWorking() || spoonObject || !setPositionSmooth)
        return;
    auto* objects = TaviSingleton::FindInstance<ObjectManager>();
    engine::GameObject* spoon =
        objects ? objects->CreateGameObject(spoon_Prefab.get(), &transform(), false) : nullptr;
    if (!spoon) return;
    spoonObject = spoon->GetComponent<IceCreamContainer_DraggableObject>();
    if (spoonObject) spoonObject->SetSpritesLayer("Upside_Object");

    const engine::Vec3 container = iceCreamRack->iceCreamContainer()->transform().position();
    const engine::Vec2 local =
        posData ? posData->GetSpoon_LocalPos(record->container, record->spoonCount)
                : engine::Vec2{};
    const engine::Vec2 slot = container.xy() + local;
    // The spoon starts at the slot plus finishMargin and slides to the slot itself. With the
    // container at (1, 2), a local position of (0.5, 1) and a margin of (0, 3), it starts at (1.5,
    // 6) and ends at (1.5, 3).
    spoon->transform().SetPosition({slot.x + finishMargin.x, slot.y + finishMargin.y, 0});
    spoon->transform().SetRotation(
        posData ? posData->GetSpoon_Angle(record->container, record->spoonCount) : 0);

    setPositionSmooth->thisRenderer = spoon->GetComponentInChildren<engine::SpriteRenderer>(true);
    setPositionSmooth->thisGameObject = spoon;
    setPositionSmooth->target_Position = {slot.x, slot.y, 0};
    setPositionSmooth->time = kSlideTime;
    // Remembered before the slide starts, because AddSpoon takes the spoon from here when the
    // slide completes.
    pendingSpoon = spoon;
    setPositionSmooth->CompleteEffect += [this] { AddSpoon(); };
    setPositionSmooth->ActiveScript();
    making::PlayClip(dropClip);
}

// Clears both references before offering the spoon, which lets the next tap through; a further
// call finds no pending spoon and returns.
void Spoon_TouchObject::AddSpoon() {
    engine::GameObject* spoon = pendingSpoon.get();
    pendingSpoon.reset();
    if (spoonObject) spoonObject->SetSpritesLayer("Upside_Object");
    spoonObject.reset();
    if (!spoon) return;
    // The rack may have been emptied during the slide; a refused spoon is ours to remove.
    if (!iceCreamRack || !iceCreamRack->AddSpoon(spoon)) making::Retire(*spoon);
}

void SpoonObject::Reflect(engine::Fields& f) {
    f("DraggableObject", DraggableObject);
    f("dropClip", dropClip);
    f("pickClips", pickClips);
}

void SpoonObject::InteractionBegin() {
    DragDropObjectBase::InteractionBegin();
    // One copy per drag: while the last one is still held, no other is made.
    if (instantObject) return;
    try {
        auto* objects = TaviSingleton::FindInstance<ObjectManager>();
        auto* input = TaviSingleton::FindInstance<InputManager>();
        // The throw is caught below and logged, so the drag goes on without a copy and
        // InteractionEnd then has nothing to drop.
        if (!objects || !input || !input->cursorObject())
            throw std::runtime_error("SpoonObject: no object manager or cursor");
        // The cursor is moved under the finger first because the copy is created with it as
        // parent; if the screen point has no world position, the cursor stays where it was.
        engine::Transform& cursor = input->cursorObject()->transform();
        if (auto world = TaviAPI::InputAPI::ScreenToWorld(TaviAPI::InputAPI::GetInputPos(0)))
            cursor.SetPosition({world->x, world->y, 0});
        instantObject = objects->CreateGameObject(DraggableObject.get(), &cursor, true);
        making::PlayRandomClip(pickClips);
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
    }
}

void SpoonObject::InteractionEnd() {
    DragDropObjectBase::InteractionEnd();
    if (!instantObject) return;
    engine::GameObject* spoon = instantObject.get();
    // Let go of before the drop is decided, so that the next drag can make a new copy whatever
    // happens below.
    instantObject.reset();
    try {
        const auto hit = TaviAPI::InputAPI::SearchHitWithVec2(
            making::ScreenPointOf(spoon->transform()), "IceCreamRack");
        auto* rack = hit ? hit.collider->gameObject().GetComponent<IceCreamRackObject>() : nullptr;
        // Released away from a rack, the spoon is retired and no drop sound plays.
        if (!rack) {
            making::Retire(*spoon);
            return;
        }
        if (auto* looks = spoon->GetComponent<IceCreamContainer_DraggableObject>())
            looks->SetSpritesLayer("Upside_Object");
        // The rack refuses without a container, without a scoop or with three spoons already; the
        // drop sound plays in that case too.
        if (!rack->AddSpoon(spoon)) making::Retire(*spoon);
        making::PlayClip(dropClip);
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
    }
}
