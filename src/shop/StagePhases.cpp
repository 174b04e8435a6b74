#include "shop/StagePhases.h"

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviSingleton.h"
#include "input/InputManager.h"
#include "objects/ObjectManager.h"
#include "shop/CustomerManager.h"
#include "sound/SoundManager.h"

namespace {
template <class M>
void Drive(bool fixed) {
    if (auto* manager = TaviSingleton::FindInstance<M>()) {
        if (fixed)
            manager->PassiveFixedUpdate();
        else
            manager->PassiveUpdate();
    }
}

void DriveObjects(bool fixed) { Drive<ObjectManager>(fixed); }
}  // namespace

void PlaySceneInstance::Init() {
    StartBGM();
    if (engine::GameObject* title = engine::GameObject::FindWithTag("Title"))
        title->SetActive(false);
}

void PlaySceneInstance::StartBGM() {
    static const std::map<std::string, std::string> music{
        {"StageSelectScene", "map_bgm"}, {"Stage1", "Good_Starts"}, {"Stage2", "stage_bgm2"},
        {"Stage3", "stage_bgm3"},        {"Stage4", "stage_bgm4"},  {"Stage5", "stage_bgm5"}};
    auto* sound = TaviSingleton::FindInstance<SoundManager>();
    if (!sound) return;
    sound->StopBGM();
    auto* scenes = TaviSingleton::FindInstance<SceneInstanceManager>();
    SceneBase* scene = scenes ? scenes->GetCurrentScene() : nullptr;
    if (auto name = scene ? scene->GetSceneName() : std::nullopt) {
        if (auto it = music.find(*name); it != music.end()) sound->SetupBGM(it->second);
    }
    sound->StartBGM();
}

void PlaySceneInstance::SceneInstanceUpdate() {
    Drive<CustomerManager>(false);
    Drive<InputManager>(false);
    DriveObjects(false);
}

void PlaySceneInstance::FixedSceneInstanceUpdate() {
    Drive<CustomerManager>(true);
    Drive<InputManager>(true);
    DriveObjects(true);
}

void CutSceneInstance::SceneInstanceUpdate() { DriveObjects(false); }
void CutSceneInstance::FixedSceneInstanceUpdate() { DriveObjects(true); }
void StageClearInstance::SceneInstanceUpdate() { DriveObjects(false); }
void StageClearInstance::FixedSceneInstanceUpdate() { DriveObjects(true); }
