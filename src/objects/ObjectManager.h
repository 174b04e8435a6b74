#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
class IceCream_InteractionObject;
class Main_IceCreamObject;
class ObjectBase;

// The object registry: deferred registration, purges of flagged objects, the update walks
// and the interaction walk over the global object list.
class ObjectManager : public ManagerBase, public ISingletonInstance {
public:
    static constexpr int kPurgesPerCall = 128;

    // The popup tool's big ice-cream view, set in the editor.
    engine::Ref<Main_IceCreamObject> main_IceCreamobject;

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

    // An instance of `original` under `parent` (scene root when null), keeping the template's
    // local placement; with `isBegin` its root's interaction objects begin at once. Null when
    // there is no instance. Its objects register during instantiation and update next frame.
    engine::GameObject* CreateGameObject(const engine::GameObject* original,
                                         engine::Transform* parent = nullptr, bool isBegin = true);
    void SetMainIceCreamSprite(std::shared_ptr<engine::Sprite> bucket,
                               std::shared_ptr<engine::Sprite> iceCream,
                               IceCream_InteractionObject* iceData);

    void SingletonInit() override {}
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

    void Reflect(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<ObjectBase>> newObjects;
};
