#pragma once

#include <vector>

#include "data/AudioClipData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CustomerManager;
class IceCreamRackObject;

// What the making behaviours share: the work lock's owner, the main rack, sounds by clip and
// where an object is on the screen.
namespace making {

CustomerManager* Customers();
// True while the customer manager reports work in progress; false without a manager.
bool IsWorking();
// The first rack in the object registry: the main rack of the scene.
IceCreamRackObject* MainRack();
void PlayClip(const engine::Ref<AudioClipData>& clip);
void PlayRandomClip(const std::vector<engine::Ref<AudioClipData>>& clips);
// Ends an object and everything under it through the object registry, so the registry's list
// keeps no entries of objects the engine destroyed behind its back.
void Retire(engine::GameObject& object);
// The object's world position as a screen point of the main camera.
engine::Vec2 ScreenPointOf(const engine::Transform& transform);

}  // namespace making
