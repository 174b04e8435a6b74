#pragma once

#include <string>

#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"
#include "framework/SceneBase.h"

// Holds the current scene class. Its registration is what makes a loaded scene's class
// current; ChangeScene asks another scene class to load its engine scene.
class SceneInstanceManager : public ManagerBase, public ISingletonInstance {
public:
    engine::Ref<SceneBase> currentScene;

    SceneBase* GetCurrentScene() const { return currentScene.get(); }
    void ChangeScene(const std::string& sceneName);

    void SingletonInit() override;
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

protected:
    void Awake() override;
};
