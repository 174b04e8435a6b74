#pragma once

#include <string>

#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"

// Music and effect channels. (The channels arrive with the sound manager itself.)
class SoundManager : public ManagerBase, public ISingletonInstance {
public:
    void StopBGM() {}
    void SetupBGM(const std::string&) {}
    void StartBGM() {}

    void SingletonInit() override {}
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

protected:
    void Awake() override;
};
