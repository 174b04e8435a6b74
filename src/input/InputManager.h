#pragma once

#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"

// Touch 0 turned into taps and drags on game objects. (Its rules arrive with the input Part.)
class InputManager : public ManagerBase, public ISingletonInstance {
public:
    void SingletonInit() override {}
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

protected:
    void Awake() override;
};
