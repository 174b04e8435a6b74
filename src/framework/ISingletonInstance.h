#pragma once

namespace engine {
class GameObject;
}

// What every registered manager offers the registry.
class ISingletonInstance {
public:
    virtual ~ISingletonInstance() = default;
    // The manager's one-time initialisation, run right after it is registered.
    virtual void SingletonInit() = 0;
    virtual engine::GameObject* GetGameObject() = 0;
    // Removes this instance because a newer one of its type replaced it.
    virtual void SelfDestroy() = 0;
};
