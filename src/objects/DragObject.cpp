/*
 * Makes a draggable copy of a template under the shared cursor object for as long as a touch
 * lasts. InteractionBegin moves the cursor to the touch and creates the copy as its child,
 * InteractionPlay moves the cursor and so carries the copy along, and InteractionEnd destroys it.
 */
#include "objects/DragObject.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Transform.h"
#include "framework/InputAPI.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviSingleton.h"
#include "objects/ObjectManager.h"

void DragObject::Reflect(engine::Fields& f) { f("DraggableObject", DraggableObject); }

void DragObject::Start() { cursorObject = engine::GameObject::FindWithTag("InputCursor"); }

// Enabled again after a pause, it finds the cursor again: a source is not dead for good
// because it was hidden once.
void DragObject::OnEnable() {
    // Before Start has run, the lookup is left to Start.
    if (started()) cursorObject = engine::GameObject::FindWithTag("InputCursor");
}

void DragObject::OnDisable() { cursorObject.reset(); }

void DragObject::MoveCursorToTouch() {
    // Callers must have checked cursorObject. If the touch has no world point, the cursor stays
    // where it was.
    if (auto world = TaviAPI::InputAPI::ScreenToWorld(TaviAPI::InputAPI::GetInputPos(0)))
        cursorObject->transform().SetPosition({world->x, world->y, 0});
}

void DragObject::InteractionBegin() {
    if (!cursorObject) return;
    DragDropObjectBase::InteractionBegin();
    MoveCursorToTouch();
    // A copy still held from an earlier begin is kept, so one source has at most one.
    if (instantObject) return;
    try {
        auto* manager = TaviSingleton::FindInstance<ObjectManager>();
        if (!manager) throw std::runtime_error("DragObject: no ObjectManager");
        engine::GameObject* created =
            manager->CreateGameObject(DraggableObject.get(), &cursorObject->transform(), true);
        if (!created) throw std::runtime_error("DragObject: the template made no object");
        instantObject = created->GetComponent<ObjectBase>();
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
    }
}

void DragObject::InteractionPlay() {
    if (cursorObject) MoveCursorToTouch();
}

void DragObject::InteractionEnd() {
    // Does not depend on the cursor, so a source disabled during a drag still removes its copy.
    if (instantObject) {
        instantObject->SelfDestroy();
        instantObject.reset();
    }
    DragDropObjectBase::InteractionEnd();
}
