/*
 * Sets up the title phase and later hands the scene over to play. Init must run first: it finds
 * the tagged controller, keeps it in uiController and opens the title on it. OnGameStart then
 * starts a coroutine that uses the same reference to dismiss the title, waits out the camera's
 * flight and changes the instance to PlaySceneInstance. The other objects and singletons are
 * looked up when needed and skipped if absent, so a scene without a camera animator still reaches
 * play.
 */
#include "frontend/IntroSceneInstance.h"

#include "data/DataEnums.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/CoroutineAPI.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviSingleton.h"
#include "frontend/StoreFinder.h"
#include "objects/ObjectManager.h"
#include "objects/UIControllerBase.h"
#include "shop/StagePhases.h"
#include "sound/SoundManager.h"

void IntroSceneInstance::Init() {
    if (auto* sound = TaviSingleton::FindInstance<SoundManager>()) {
        sound->StopBGM();
        sound->PlaySound("title", 0.35f);
    }
    engine::GameObject* controllerObject = engine::GameObject::FindWithTag("UIController");
    UIControllerBase* controller =
        controllerObject ? controllerObject->GetComponent<UIControllerBase>() : nullptr;
    if (!controller) return;  // no title without its controller; nothing is logged
    uiController = controller;

    // Puts the map on the first store without animation, so no move is in progress when the title
    // opens.
    if (engine::GameObject* finderObject = engine::GameObject::Find("StoreFinder"))
        if (auto* finder = finderObject->GetComponent<StoreFinder>()) finder->MoveIndex(0, false);

    // Init comes before OnOpenUI because a controller such as IntroUIController finds its
    // components there and would otherwise have nothing to show.
    controller->Init();
    controller->OnOpenUI(UIState::Intro);
    // Found by tag: the phase starts while the scene is still waking its objects.
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera"))
        camera->transform().SetLocalPosition({0, 7.52f, -10});
    // Called by name a second later, so the string must match an entry in the controller's Methods
    // table.
    controller->Invoke("SetTitleShow", 1.0f);
}

void IntroSceneInstance::SceneInstanceUpdate() {
    if (auto* objects = TaviSingleton::FindInstance<ObjectManager>()) objects->PassiveUpdate();
}

void IntroSceneInstance::FixedSceneInstanceUpdate() {
    if (auto* objects = TaviSingleton::FindInstance<ObjectManager>()) objects->PassiveFixedUpdate();
}

void IntroSceneInstance::OnGameStart() { StartCoroutine(Coroutine_WaitForCameraAnim()); }

engine::Routine IntroSceneInstance::Coroutine_WaitForCameraAnim() {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    engine::Animator* animator = camera ? camera->GetComponent<engine::Animator>() : nullptr;
    cameraAnimator = animator;
    if (animator) {
        animator->SetEnabled(true);
        animator->Play("Intro");
    }
    if (uiController) uiController->CallMethod("TitleGone");
    co_await TaviAPI::CoroutineAPI::WaitForSeconds(0.5f);

    // The length is read half a second into the flight but waited in full from here, so a 2 s
    // animation holds this phase for about 2.5 s. With no animator the length is 0 and only the
    // first half second remains.
    const float length = cameraAnimator ? cameraAnimator->GetCurrentAnimatorStateInfo(0).length : 0;
    co_await TaviAPI::CoroutineAPI::WaitForSeconds(length);

    if (cameraAnimator) cameraAnimator->SetEnabled(false);
    if (uiController) uiController->OnOpenUI(UIState::None);
    // The change of instance comes last, once the title is closed and the camera's animator is
    // off.
    auto* scenes = TaviSingleton::FindInstance<SceneInstanceManager>();
    if (SceneBase* scene = scenes ? scenes->GetCurrentScene() : nullptr)
        scene->ChangeInstance<PlaySceneInstance>();
}
