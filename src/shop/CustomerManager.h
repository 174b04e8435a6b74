#pragma once

#include <string>

#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"

// The customer line-up of a stage. Its line-up, spawning and work flags arrive with the shop;
// until then it takes the stage name and does nothing with it.
class CustomerManager : public ManagerBase, public ISingletonInstance {
public:
    void OnSetCustomerList(const std::string& stageName);

    void SingletonInit() override {}
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

protected:
    void Awake() override;
};
