#pragma once

namespace engine {

class GameObject;
class Scene;
class Transform;

// A copy of `original` and its children under `parent` (or at the root of the active scene),
// keeping the original's local placement. References inside the copied hierarchy point at
// the copy's own parts; references to anything outside stay as they are. The copy wakes at
// once (Awake, OnEnable) when it is active.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

// The same copy, made as a root of a scene that is not live, without waking it.
GameObject* InstantiateInto(const GameObject& original, Scene& staging);

}  // namespace engine
