#pragma once

#include <string>

#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"

// The data tables. (The tables themselves arrive with the data loading.)
class DataManager : public ManagerBase, public ISingletonInstance {
public:
    void OnSetStageIceCream(const std::string& stageName);

    void SingletonInit() override {}
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

protected:
    void Awake() override;
};
