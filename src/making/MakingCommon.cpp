/*
 * Helpers for the making behaviours that look up managers, the rack and the camera at each call
 * and keep no state of their own. When one is missing, a sound is skipped, IsWorking gives false
 * and a screen point becomes (0, 0).
 */
#include "making/MakingCommon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/ObjectAPI.h"
#include "framework/TaviSingleton.h"
#include "making/IceCreamRackObject.h"
#include "objects/ObjectBase.h"
#include "shop/CustomerManager.h"
#include "sound/SoundManager.h"

namespace making {

CustomerManager* Customers() { return TaviSingleton::FindInstance<CustomerManager>(); }

bool IsWorking() {
    const CustomerManager* customers = Customers();
    return customers && customers->IsWorking();
}

IceCreamRackObject* MainRack() { return TaviAPI::ObjectAPI::FindObject<IceCreamRackObject>(); }

void PlayClip(const engine::Ref<AudioClipData>& clip) {
    if (!clip) return;
    if (auto* sound = TaviSingleton::FindInstance<SoundManager>()) sound->PlaySound(clip);
}

void PlayRandomClip(const std::vector<engine::Ref<AudioClipData>>& clips) {
    if (clips.empty()) return;
    if (auto* sound = TaviSingleton::FindInstance<SoundManager>()) sound->PlayRandomSound(clips);
}

// Flags the registered objects of the whole tree and leaves their removal to whoever reads the
// flag. The root is destroyed directly only when it has no ObjectBase of its own to carry that
// flag.
void Retire(engine::GameObject& object) {
    for (ObjectBase* o : object.GetComponentsInChildren<ObjectBase>(true))
        o->isGameObjectDead = true;
    if (!object.GetComponent<ObjectBase>()) engine::Destroy(&object);
}

engine::Vec2 ScreenPointOf(const engine::Transform& transform) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    return camera->WorldToScreenPoint(transform.position()).xy();
}

}  // namespace making
