/*
 * Runs the phases of a stage: play, cut scene and stage clear. Each phase sets itself up in Init
 * and then passes the frame and fixed updates on to the managers it needs. Play drives customers,
 * input and objects in that order; the other two drive objects alone, so the customer manager's
 * updates rest there. The stage-clear phase also runs a coroutine that records the clear and waits
 * for a touch to leave.
 */
#include "shop/StagePhases.h"

#include <exception>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/CoroutineAPI.h"
#include "framework/InputAPI.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "input/InputManager.h"
#include "objects/ObjectManager.h"
#include "shop/CustomerManager.h"
#include "shop/StageClearUIController.h"
#include "sound/SoundManager.h"

namespace {
template <class M>
void Drive(bool fixed) {
    // A manager that does not exist is skipped, so a phase can run without it.
    if (auto* manager = TaviSingleton::FindInstance<M>()) {
        if (fixed)
            manager->PassiveFixedUpdate();
        else
            manager->PassiveUpdate();
    }
}

void DriveObjects(bool fixed) { Drive<ObjectManager>(fixed); }

// The controller of the object tagged "UIController", initialised and opened in `state`;
// throws when there is none.
UIControllerBase* OpenController(UIState state) {
    engine::GameObject* holder = engine::GameObject::FindWithTag("UIController");
    if (!holder) throw engine::MissingReference("no object tagged UIController");
    UIControllerBase* controller = holder->GetComponent<UIControllerBase>();
    if (!controller) throw engine::MissingReference("the UIController object has no controller");
    // Init resets the controller, so it has to come before the state is opened.
    controller->Init();
    controller->OnOpenUI(state);
    return controller;
}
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
    // The old track stops before the new one is chosen by scene name. A scene that is missing from
    // the table sets up no track, yet StartBGM still runs.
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

void CutSceneInstance::Init() {
    try {
        uiController = OpenController(UIState::Intro);
    } catch (const std::exception& e) {
        // A missing controller is logged and the cut scene goes on without one.
        TaviDebugger::Log(e.what());
    }
}

void CutSceneInstance::SceneInstanceUpdate() { DriveObjects(false); }
void CutSceneInstance::FixedSceneInstanceUpdate() { DriveObjects(true); }
void StageClearInstance::Init() {
    if (auto* sound = TaviSingleton::FindInstance<SoundManager>()) {
        sound->StopBGM();
        sound->PlaySound("ending", 1);
    }
    try {
        uiController = OpenController(UIState::Popup);
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
        // Without a controller the coroutine is not started, so neither the clear nor the exit by
        // touch happens.
        return;
    }
    StartCoroutine(Coroutine_DelayToStageClear(kDelayToStageClear));
}

engine::Routine StageClearInstance::Coroutine_DelayToStageClear(float delay) {
    // The customers' animation starts before the wait, so it plays while the popup is up; the
    // clear is recorded only after the delay.
    if (auto* customers = TaviSingleton::FindInstance<CustomerManager>())
        customers->PlayAnimAllCustomer();
    co_await TaviAPI::CoroutineAPI::WaitForSeconds(delay);
    if (auto* game = TaviSingleton::FindInstance<TaviGameInstance>()) game->StageClear();
    // The cast lets another kind of controller serve this phase; it just has no exit sign to show.
    if (auto* controller = dynamic_cast<StageClearUIController*>(uiController.get()))
        controller->ExitIconShow();
    for (;;) {
        // The touch is read before the wait for the end of the frame and acted on after it. The
        // loop has no exit of its own: after a request to leave it pauses for kExitRetry, so a
        // held finger asks again at that interval, not every frame.
        const bool touched = TaviAPI::InputAPI::GetCurrentInputType(0) != InputType::None;
        co_await TaviAPI::CoroutineAPI::WaitForEndOfFrame();
        if (touched) {
            if (auto* game = TaviSingleton::FindInstance<TaviGameInstance>())
                game->OnStageClearExit();
            co_await TaviAPI::CoroutineAPI::WaitForSeconds(kExitRetry);
        }
    }
}

void StageClearInstance::SceneInstanceUpdate() { DriveObjects(false); }
void StageClearInstance::FixedSceneInstanceUpdate() { DriveObjects(true); }
