/*
 * Runs the map scene and the behaviour shared by the stage scenes. Init chooses the scene instance
 * that does the per-frame work, and SceneUpdate and FixedSceneUpdate pass the calls from
 * TaviGameInstance on to it until End destroys it. The two kinds of scene are linked by
 * TaviGameInstance::beforeStageName: leaving a stage records its name, and the map's next Init
 * uses it to show the matching store. Both Init methods also raise the stored user level to a
 * minimum.
 */
#include "framework/Scenes.h"

#include "ads/AdvertiseManager.h"
#include "data/DataManager.h"
#include "engine/core/Runtime.h"
#include "engine/services/OfferWall.h"
#include "engine/settings/Settings.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "framework/UserLevel.h"
#include "frontend/IntroSceneInstance.h"
#include "frontend/StoreFinder.h"
#include "shop/CustomerManager.h"
#include "shop/StagePhases.h"
#include "sound/SoundManager.h"

int StoreIndexOf(const std::string& stageName) {
    if (stageName == "Stage2") return 1;
    if (stageName == "Stage3") return 2;
    if (stageName == "Stage4") return 3;
    if (stageName == "Stage5") return 4;
    // "Stage1" has no test of its own: it shares index 0 with names that are not known here.
    return 0;
}

// ---- the map -----------------------------------------------------------------------------

void StageSelectScene::LoadScene() { engine::Runtime::Current().LoadScene(sceneName); }

void StageSelectScene::Init() {
    if (auto* sound = TaviSingleton::FindInstance<SoundManager>()) sound->StopBGM();
    // ReturnToStageSelectScene records the name before it asks for the map, so a value here means
    // the player has come back from a scene. Without one the intro instance is used.
    if (TaviGameInstance::beforeStageName) {
        ChangeInstance<PlaySceneInstance>();
        engine::GameObject* finderObject = engine::GameObject::Find("StoreFinder");
        StoreFinder* finder = finderObject ? finderObject->GetComponent<StoreFinder>() : nullptr;
        // Coming back from "Stage3", for example, moves the finder to index 2.
        if (finder) finder->MoveIndex(StoreIndexOf(*TaviGameInstance::beforeStageName), false);
    } else {
        ChangeInstance<IntroSceneInstance>();
    }
    // A missing or zero level becomes 1; a higher level is left alone, so returning to the map
    // never lowers it.
    if (engine::Runtime::Current().settings().GetInt("USER_LEVEL", 0) <= 0) SetUserLevel(1);
}

void StageSelectScene::SceneUpdate() {
    if (sceneInstance) sceneInstance->SceneInstanceUpdate();
}
void StageSelectScene::FixedSceneUpdate() {
    if (sceneInstance) sceneInstance->FixedSceneInstanceUpdate();
}
void StageSelectScene::End() { engine::Destroy(sceneInstance.get()); }

// ---- the stages --------------------------------------------------------------------------

void StageScene::LoadScene() {
    // A scene without a name loads nothing.
    if (auto name = GetSceneName()) engine::Runtime::Current().LoadScene(*name);
}

void StageScene::Init() {
    SceneBase::Init();
    if (AdvertiseManager::adManager) AdvertiseManager::adManager->ActiveOnAD();
    ChangeInstance<PlaySceneInstance>();
    // The same name picks both the flavours and the customers, so the data for both must use the
    // scene's spelling.
    const std::string name = GetSceneName().value_or("");
    SetStageIceCream(name);
    SetCustomer(name);
    engine::OfferWall::Current().SendEvent(StageEvent(), 0);
    // Entering a stage lifts level 0 or 1 to 2. From there NextUserLevel gives 3 on the first
    // clear.
    if (engine::Runtime::Current().settings().GetInt("USER_LEVEL", 0) <= 1) SetUserLevel(2);
}

void StageScene::SetStageIceCream(const std::string& stageName) {
    if (auto* data = TaviSingleton::FindInstance<DataManager>()) data->OnSetStageIceCream(stageName);
}

void StageScene::SetCustomer(const std::string& stageName) {
    if (auto* customers = TaviSingleton::FindInstance<CustomerManager>())
        customers->OnSetCustomerList(stageName);
}

void StageScene::SceneUpdate() {
    if (sceneInstance) sceneInstance->SceneInstanceUpdate();
}
void StageScene::FixedSceneUpdate() {
    if (sceneInstance) sceneInstance->FixedSceneInstanceUpdate();
}
void StageScene::End() { engine::Destroy(sceneInstance.get()); }
