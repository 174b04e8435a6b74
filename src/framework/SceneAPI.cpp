/*
 * Builds the scene classes as components on the game instance's object and finds them by name.
 * LoadSceneList must run before FindScene can find one.
 */
#include "framework/SceneAPI.h"

#include "engine/core/GameObject.h"
#include "framework/Scenes.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"

namespace TaviAPI {

std::vector<engine::Ref<SceneBase>>& SceneAPI::sceneList() {
    static std::vector<engine::Ref<SceneBase>> list;
    return list;
}

void SceneAPI::LoadSceneList() {
    auto* game = TaviSingleton::FindInstance<TaviGameInstance>();
    // Without a game instance the list stays as it was.
    if (!game) return;
    auto& list = sceneList();
    list.clear();
    engine::GameObject& holder = game->gameObject();
    list.emplace_back(holder.AddComponent<StageSelectScene>());
    list.emplace_back(holder.AddComponent<Stage01Scene>());
    list.emplace_back(holder.AddComponent<Stage02Scene>());
    list.emplace_back(holder.AddComponent<Stage03Scene>());
    list.emplace_back(holder.AddComponent<Stage04Scene>());
    list.emplace_back(holder.AddComponent<Stage05Scene>());
}

SceneBase* SceneAPI::FindScene(const std::string& sceneName) {
    // A dead entry is skipped, and a scene class without a name equals no string, so it is never
    // returned here.
    for (const auto& scene : sceneList())
        if (scene && scene->GetSceneName() == sceneName) return scene.get();
    return nullptr;
}

}  // namespace TaviAPI
