#pragma once

#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"

// A registered manager with no behaviour of its own.
class CoroutineManager : public ManagerBase, public ISingletonInstance {
public:
    void SingletonInit() override {}
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

protected:
    void Awake() override;
};
