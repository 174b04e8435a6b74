/*
 * Drives the current scene class from the engine's frame and fixed-step callbacks, and takes the
 * player from a cleared stage back to the map. Awake registers the instance, and registration runs
 * SingletonInit. The scene manager is looked up again on each callback, so without a manager or a
 * current scene nothing runs. A clear updates the settings store; leaving passes through the ad
 * gate and ends in ReturnToStageSelectScene.
 */
#include "framework/TaviGameInstance.h"

#include "ads/AdvertiseManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/services/OfferWall.h"
#include "engine/services/Screen.h"
#include "engine/settings/Settings.h"
#include "framework/SceneAPI.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviSingleton.h"
#include "framework/UserLevel.h"

std::optional<std::string> TaviGameInstance::beforeStageName;

void TaviGameInstance::Awake() { TaviSingleton::MakeSingleton<TaviGameInstance>(this); }

void TaviGameInstance::SingletonInit() {
    engine::Screen::setSleepTimeout(engine::SleepTimeout::NeverSleep);
    TaviAPI::SceneAPI::LoadSceneList();
}

void TaviGameInstance::SelfDestroy() { engine::Destroy(this); }

// A replaced instance lives on until the end of the frame it was replaced in; only the
// registered one drives the game, so nothing runs twice in that frame.
bool TaviGameInstance::IsRegistered() {
    return TaviSingleton::FindInstance<TaviGameInstance>() == this;
}

void TaviGameInstance::Update() {
    if (!IsRegistered()) return;
    auto* manager = TaviSingleton::FindInstance<SceneInstanceManager>();
    if (SceneBase* scene = manager ? manager->GetCurrentScene() : nullptr) scene->SceneUpdate();
}

void TaviGameInstance::FixedUpdate() {
    if (!IsRegistered()) return;
    auto* manager = TaviSingleton::FindInstance<SceneInstanceManager>();
    if (SceneBase* scene = manager ? manager->GetCurrentScene() : nullptr)
        scene->FixedSceneUpdate();
}

// Climbs at most one step per call, even when the count already satisfies later steps: level 3
// with 30 clears gives 4, and 5 waits for the next clear. Levels up to 2 go to 3 whatever the
// count; from 9 on there is none.
std::optional<int> NextUserLevel(int u, int c) {
    if (u <= 2) return 3;
    if (u == 3 && c >= 4) return 4;
    if (u == 4 && c >= 6) return 5;
    if (u == 5 && c >= 11) return 6;
    if (u == 6 && c >= 21) return 7;
    if (u == 7 && c >= 51) return 8;
    if (u == 8 && c >= 101) return 9;
    return std::nullopt;
}

void TaviGameInstance::StageClear() {
    auto& settings = engine::Runtime::Current().settings();
    // The count includes this clear and repeat clears of the same stage. With nothing stored it
    // becomes 1, and level 0 moves to 3.
    const int count = settings.GetInt("CLEAR_COUNT", 0) + 1;
    settings.SetInt("CLEAR_COUNT", count);
    settings.SetInt(ClearedKey(engine::Runtime::Current().activeScene().name()), 1);
    if (auto level = NextUserLevel(settings.GetInt("USER_LEVEL", 0), count)) SetUserLevel(*level);
}

void TaviGameInstance::OnStageClearExit() {
    // The gate may call back after an ad closes, when this instance may have been replaced:
    // hold it as a reference and do nothing once it is gone.
    auto back = [self = engine::Ref<TaviGameInstance>(this)] {
        if (TaviGameInstance* instance = self.get()) instance->ReturnToStageSelectScene();
    };
    try {
        AdvertiseManager::CheckADFunction(back);
    } catch (const std::exception&) {
        // If the gate throws, go to the map directly, so the player is not left on the cleared
        // stage.
        ReturnToStageSelectScene();
    }
}

void TaviGameInstance::ReturnToStageSelectScene() {
    auto* manager = TaviSingleton::FindInstance<SceneInstanceManager>();
    if (!manager) return;
    // Read before the change is requested, while the scene being left is still current; a scene
    // class without a name resets this to none.
    if (SceneBase* scene = manager->GetCurrentScene()) beforeStageName = scene->GetSceneName();
    manager->ChangeScene("StageSelectScene");
}

void TaviGameInstance::StageCancel() {
    if (AdvertiseManager::adManager) AdvertiseManager::adManager->OnStageSelectPopup();
}

void TaviGameInstance::Methods(engine::MethodTable& m) {
    m("StageCancel", &TaviGameInstance::StageCancel);
    m("OnStageClearExit", &TaviGameInstance::OnStageClearExit);
}
