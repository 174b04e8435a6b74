#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"

class ObjectBase;

// The object registry: deferred registration, purges of flagged objects, the update walks
// and the interaction walk over the global object list.
class ObjectManager : public ManagerBase, public ISingletonInstance {
public:
    static constexpr int kPurgesPerCall = 128;

    // A pending registration; it joins the global list at the next frame's update.
    void AddObject(ObjectBase* taviObject);

    void PassiveUpdate() override;
    void PassiveFixedUpdate() override;

    static void RemoveDeadGameObject();
    static void RemoveDeadObject();
    void RegistObject();
    static void PassiveUpdate_FromObjectList();
    static void PassiveFixedUpdate_FromObjectList();
    static void AllInteractionObjectPlay();

    void SingletonInit() override {}
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<ObjectBase>> newObjects;
};
