/*
 * Queues new objects for the registry and implements self-destruction as flags that its next purge
 * acts on.
 */
#include "objects/ObjectBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Types.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviSingleton.h"
#include "objects/ObjectManager.h"

void ObjectBase::Awake() {
    if (auto* manager = TaviSingleton::FindInstance<ObjectManager>()) manager->AddObject(this);
}

void ObjectBase::LogFailure(const std::exception& e) const {
    TaviDebugger::Log(engine::Types::NameOf(*this) + " on '" + gameObject().name() +
                      "': " + e.what());
}

void ObjectBase::SelfDestroy() {
    for (ObjectBase* o : gameObject().GetComponents<ObjectBase>()) o->isGameObjectDead = true;
}

void ObjectBase::SelfDestroyOnlyScript() { isDead = true; }

void InteractionObjectBase::SelfDestroy() {
    // The flags go first, so InteractionEnd already sees the object as destroyed.
    ObjectBase::SelfDestroy();
    if (interactionActive_) InteractionEnd();
    // Cleared here as well, because an override of InteractionEnd need not call the base.
    interactionActive_ = false;
}

void InteractionObjectBase::SelfDestroyOnlyScript() {
    isDead = true;
    if (interactionActive_) InteractionEnd();
    interactionActive_ = false;
}
