/*
 * Takes a tap on a store through to a scene change. InteractionBegin settles the map and passes
 * the ads gate, LoadSceneStep marks the store as chosen and starts the camera glide, and two timed
 * calls then start the store's animation and change the scene. The end of the glide does not drive
 * this: Zoom, hooked to it, is empty. InteractionPlay narrows the camera's view separately, a
 * fixed step at a time.
 */
#include "frontend/LoadScene_TouchObject.h"

#include <algorithm>

#include "ads/AdvertiseManager.h"
#include "effects/SetPositionSmooth_Object.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviSingleton.h"
#include "frontend/StoreFinder.h"
#include "shop/StagePhases.h"

void LoadScene_TouchObject::Start() {
    setPosition = gameObject().GetComponent<SetPositionSmooth_Object>();
    if (engine::GameObject* finderObject = engine::GameObject::Find("StoreFinder"))
        storeFinder = finderObject->GetComponent<StoreFinder>();
    storeState = State::Open;
}

void LoadScene_TouchObject::InteractionBegin() {
    StoreFinder* finder = storeFinder.get();
    if (finder && finder->IsMoveAnimationing()) return;
    if (finder) finder->MoveIndex(finder->GetIndex(), false);
    if (AdvertiseManager::adManager && AdvertiseManager::adManager->AnyPopupActive()) return;
    // The step runs at once, or when an ad closes; without an ad it does not run.
    engine::Ref<LoadScene_TouchObject> self = this;
    // The step may run only after an ad closes, when the store may be gone, so the callback holds
    // a Ref and checks it.
    AdvertiseManager::CheckADFunction([self] {
        if (LoadScene_TouchObject* store = self.get()) store->LoadSceneStep();
    });
}

void LoadScene_TouchObject::LoadSceneStep() {
    // MapGuide and KeepZoomOnMap look at this state through interactionActive(): the first stops
    // its hints, the second starts holding the camera on the map.
    SetInteractionActive(true);
    // The store's zoom shows while the stage's content comes.
    engine::Runtime::Current().PrepareScene(sceneName);
    SetPositionSmooth_Object* glide = setPosition.get();
    engine::Camera* camera = engine::Camera::main();
    if (!isZoom || !glide || !camera) {
        ChangeScene();
        return;
    }
    auto* scenes = TaviSingleton::FindInstance<SceneInstanceManager>();
    if (SceneBase* scene = scenes ? scenes->GetCurrentScene() : nullptr)
        scene->ChangeInstance<CutSceneInstance>();
    // The zoom into the store ends in its stage: sharper pictures for it would only double
    // what the map holds for the second before the stage loads.
    engine::Runtime::Current().render().HoldPictureLevels();
    glide->thisGameObject = &camera->gameObject();
    glide->CompleteEffect += [this] { Zoom(); };
    glide->ActiveScript();
    // With the 1.5 seconds in StoreOpenAnimation, the scene changes 2.5 seconds after the glide
    // starts, whether or not the glide has finished. Both names have to match their entries in
    // Methods.
    Invoke("StoreOpenAnimation", 1.0f);
}

void LoadScene_TouchObject::StoreOpenAnimation() {
    if (auto* animator = StoreOpenAnimator.get()) animator->SetEnabled(true);
    Invoke("StoreOpenAnimationDone", 1.5f);
}

void LoadScene_TouchObject::StoreOpenAnimationDone() { ChangeScene(); }

void LoadScene_TouchObject::InteractionPlay() {
    // At zoomScale 1 and a fixed step of 0.02 s, a size of 5 becomes 4.98 and reaches 3 after 100
    // calls. A size above 5 drops to 5 or just below on the first call.
    if (engine::Camera* camera = engine::Camera::main())
        camera->orthographicSize = std::clamp(
            camera->orthographicSize - engine::Time::fixedDeltaTime() * zoomScale, 3.0f, 5.0f);
}

void LoadScene_TouchObject::ChangeScene() {
    if (auto* scenes = TaviSingleton::FindInstance<SceneInstanceManager>())
        scenes->ChangeScene(sceneName);
}

void LoadScene_TouchObject::Reflect(engine::Fields& f) {
    TouchObjectBase::Reflect(f);
    f("isZoom", isZoom);
    f("zoomScale", zoomScale);
    f("sceneName", sceneName);
    f("StoreOpenAnimator", StoreOpenAnimator);
}

void LoadScene_TouchObject::Methods(engine::MethodTable& m) {
    m("Zoom", &LoadScene_TouchObject::Zoom);
    m("StoreOpenAnimation", &LoadScene_TouchObject::StoreOpenAnimation);
    m("StoreOpenAnimationDone", &LoadScene_TouchObject::StoreOpenAnimationDone);
    m("ChangeScene", &LoadScene_TouchObject::ChangeScene);
}
