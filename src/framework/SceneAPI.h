#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/SceneBase.h"

namespace TaviAPI {

// The scene classes, rebuilt on the game instance's object whenever a game instance registers.
class SceneAPI {
public:
    static void LoadSceneList();
    // Exact, case-sensitive match of GetSceneName().
    static SceneBase* FindScene(const std::string& sceneName);
    template <class T>
    static T* FindScene() {
        for (const auto& scene : sceneList())
            if (auto* t = dynamic_cast<T*>(scene.get())) return t;
        return nullptr;
    }
    static std::vector<engine::Ref<SceneBase>>& sceneList();
};

}  // namespace TaviAPI
