#include "objects/ObjectManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "framework/ObjectAPI.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviSingleton.h"
#include "making/Main_IceCreamObject.h"
#include "objects/ObjectBase.h"

using TaviAPI::ObjectAPI;

void ObjectManager::Awake() { TaviSingleton::MakeSingleton<ObjectManager>(this); }

void ObjectManager::SelfDestroy() { engine::Destroy(this); }

void ObjectManager::Reflect(engine::Fields& f) { f("main_IceCreamobject", main_IceCreamobject); }

void ObjectManager::AddObject(ObjectBase* taviObject) { newObjects.emplace_back(taviObject); }

void ObjectManager::PassiveUpdate() {
    RemoveDeadGameObject();
    RemoveDeadObject();
    RegistObject();
    PassiveUpdate_FromObjectList();
}

void ObjectManager::PassiveFixedUpdate() {
    PassiveFixedUpdate_FromObjectList();
    AllInteractionObjectPlay();
}

namespace {
// Removes up to kPurgesPerCall flagged entries, first to last, and asks the engine to destroy
// what each names. An entry whose object is already gone can no longer be read, so it counts
// as not flagged: like every dead entry it stays and is skipped.
template <class Flagged, class Destroy>
void Purge(Flagged flagged, Destroy destroy) {
    // One pass takes the first kPurgesPerCall flagged entries, as repeated first-match
    // searches would, without walking the list once per entry.
    auto& list = ObjectAPI::GetTaviObjectList();
    std::vector<ObjectBase*> purged;
    std::erase_if(list, [&](const engine::Ref<ObjectBase>& e) {
        if (static_cast<int>(purged.size()) == ObjectManager::kPurgesPerCall || !e || !flagged(*e))
            return false;
        purged.push_back(e.get());
        return true;
    });
    for (ObjectBase* object : purged) destroy(*object);
}

template <class Call>
void Walk(Call call) {
    // Registration is deferred, so the list does not change during the walk.
    // Indexed, so a walk that someone does change still never reads a stale iterator.
    auto& list = ObjectAPI::GetTaviObjectList();
    try {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (ObjectBase* o = list[i].get()) call(*o);
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
    }
}
}  // namespace

void ObjectManager::RemoveDeadGameObject() {
    Purge([](const ObjectBase& o) { return o.isGameObjectDead; },
          [](ObjectBase& o) { engine::Destroy(&o.gameObject()); });
}

void ObjectManager::RemoveDeadObject() {
    Purge([](const ObjectBase& o) { return o.isDead; }, [](ObjectBase& o) { engine::Destroy(&o); });
}

void ObjectManager::RegistObject() {
    for (const auto& o : newObjects)
        if (o) ObjectAPI::AddObject(o.get());
    newObjects.clear();
}

void ObjectManager::PassiveUpdate_FromObjectList() {
    Walk([](ObjectBase& o) { o.PassiveUpdate(); });
}

void ObjectManager::PassiveFixedUpdate_FromObjectList() {
    Walk([](ObjectBase& o) { o.PassiveFixedUpdate(); });
}

void ObjectManager::AllInteractionObjectPlay() {
    auto& list = ObjectAPI::GetTaviObjectList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        ObjectBase* entry = list[i].get();
        InteractionObjectBase* o = entry ? entry->AsInteraction() : nullptr;
        if (o && o->interactionActive()) o->InteractionPlay();
    }
}

engine::GameObject* ObjectManager::CreateGameObject(const engine::GameObject* original,
                                                    engine::Transform* parent, bool isBegin) {
    if (!original) return nullptr;
    engine::Ref<engine::GameObject> instance(engine::Instantiate(*original, parent));
    if (!instance) return nullptr;
    if (isBegin)
        for (InteractionObjectBase* o : instance->GetComponents<InteractionObjectBase>())
            o->InteractionBegin();
    return instance.get();
}

void ObjectManager::SetMainIceCreamSprite(std::shared_ptr<engine::Sprite> bucket,
                                          std::shared_ptr<engine::Sprite> iceCream,
                                          IceCream_InteractionObject* iceData) {
    if (main_IceCreamobject)
        main_IceCreamobject->SetSprite(std::move(bucket), std::move(iceCream), iceData);
}
