/*
 * Gives the player new containers from the shelf, by drag or by tap. The drag item creates a copy
 * under the cursor on press and keeps it in instantObject; on release a hit test at the copy's
 * position decides whether it joins the rack or is retired. The tap item creates its copy at the
 * shelf and leaves the rest to the copy's own Start. Neither creates one while making::IsWorking()
 * holds.
 */
#include "making/ContainerShelf.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "framework/InputAPI.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviSingleton.h"
#include "input/InputManager.h"
#include "making/IceCreamContainer.h"
#include "making/IceCreamRackObject.h"
#include "making/MakingCommon.h"
#include "objects/ObjectManager.h"

void IceCreamContainerObject::Reflect(engine::Fields& f) {
    f("DraggableObject", DraggableObject);
    f("pickClip", pickClip);
}

void IceCreamContainerObject::InteractionBegin() {
    DragDropObjectBase::InteractionBegin();
    // The base class has already seen the press at this point. Refusing here leaves instantObject
    // as it was, normally empty, and InteractionEnd then stops after its own base call.
    if (making::IsWorking()) return;
    try {
        auto* objects = TaviSingleton::FindInstance<ObjectManager>();
        auto* input = TaviSingleton::FindInstance<InputManager>();
        if (!objects || !input || !input->cursorObject())
            throw std::runtime_error("IceCreamContainerObject: no object manager or cursor");
        engine::Transform& cursor = input->cursorObject()->transform();
        // The cursor only follows the finger at fixed steps; put it under the finger now.
        if (auto world = TaviAPI::InputAPI::ScreenToWorld(TaviAPI::InputAPI::GetInputPos(0)))
            cursor.SetPosition({world->x, world->y, 0});
        // Zeroed on the template itself before it is copied, so that an offset stored there does
        // not shift the copy away from the cursor.
        if (DraggableObject) DraggableObject->transform().SetLocalPosition({});
        instantObject = objects->CreateGameObject(DraggableObject.get(), &cursor, true);
        if (instantObject) making::PlayClip(pickClip);
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
    }
}

void IceCreamContainerObject::InteractionEnd() {
    DragDropObjectBase::InteractionEnd();
    if (!instantObject) return;
    try {
        const auto hit = TaviAPI::InputAPI::SearchHitWithVec2(
            making::ScreenPointOf(instantObject->transform()), "IceCreamRack");
        // The tag alone is not enough: the object hit must also carry the rack component, or the
        // copy counts as dropped beside the rack.
        auto* rack = hit ? hit.collider->gameObject().GetComponent<IceCreamRackObject>() : nullptr;
        auto* container = instantObject->GetComponent<IceCreamContainer_DraggableObject>();
        if (rack && container)
            container->AddIceCreamRack();
        else
            making::Retire(*instantObject);
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
    }
    // Let go on success, miss and exception alike, so a later release cannot act on this copy
    // again.
    instantObject.reset();
}

void TouchIceCreamContainer_Object::Reflect(engine::Fields& f) {
    f("DraggableObject", DraggableObject);
    f("pickClip", pickClip);
}

void TouchIceCreamContainer_Object::InteractionBegin() {
    if (making::IsWorking()) return;
    auto* objects = TaviSingleton::FindInstance<ObjectManager>();
    if (!objects) return;
    instantObject = objects->CreateGameObject(DraggableObject.get(), &transform(), false);
    making::PlayClip(pickClip);
}
