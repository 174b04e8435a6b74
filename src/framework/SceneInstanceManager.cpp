/*
 * Matches the active engine scene to its scene class and initialises it, once Awake has registered
 * the manager.
 */
#include "framework/SceneInstanceManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/SceneAPI.h"
#include "framework/TaviSingleton.h"

void SceneInstanceManager::Awake() { TaviSingleton::MakeSingleton<SceneInstanceManager>(this); }

void SceneInstanceManager::SelfDestroy() { engine::Destroy(this); }

void SceneInstanceManager::SingletonInit() {
    const std::string& active = engine::Runtime::Current().activeScene().name();
    if (SceneBase* scene = TaviAPI::SceneAPI::FindScene(active)) {
        // Set before Init, so code run from there already sees the new current scene.
        currentScene = engine::Ref<SceneBase>(scene);
        scene->Init();
    }
}

// Leaves currentScene alone; an unknown name does nothing.
void SceneInstanceManager::ChangeScene(const std::string& sceneName) {
    if (SceneBase* scene = TaviAPI::SceneAPI::FindScene(sceneName)) scene->LoadScene();
}
