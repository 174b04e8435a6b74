/*
 * Each frame, finds the first uncleared store and, while the map is live, bounces it and counts
 * the time without a touch; on a first visit, enough idle time puts the hand on that store.
 * Cleared state comes from the settings, keyed by scene name: it is read anew for each choice of
 * store, but only in Start for the marks. When no store is left or the map stops being live, the
 * hand is hidden and the bounced store gets its scale back.
 */
#include "frontend/MapGuide.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "engine/settings/Settings.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "frontend/LoadScene_TouchObject.h"
#include "frontend/StoreFinder.h"
#include "shop/StagePhases.h"

namespace {

StoreFinder* Finder() {
    engine::GameObject* go = engine::GameObject::Find("StoreFinder");
    return go ? go->GetComponent<StoreFinder>() : nullptr;
}

bool Cleared(const LoadScene_TouchObject& store) {
    return engine::Runtime::Current().settings().GetInt(
               TaviGameInstance::ClearedKey(store.sceneName), 0) != 0;
}

// The map is live (not the title, not the glide into a store) and no store has been chosen.
bool MapIsLive(const StoreFinder& finder) {
    auto* scenes = TaviSingleton::FindInstance<SceneInstanceManager>();
    SceneBase* scene = scenes ? scenes->GetCurrentScene() : nullptr;
    // Only a PlaySceneInstance, or a class derived from it, counts as the live map.
    if (!scene || !dynamic_cast<PlaySceneInstance*>(scene->sceneInstance.get())) return false;
    for (const auto& go : finder.storeList)
        if (auto* store = go ? go->GetComponent<LoadScene_TouchObject>() : nullptr)
            if (store->interactionActive()) return false;
    return true;
}

// Where a finger taps the store: the middle of its box.
engine::Vec2 TouchPoint(const engine::GameObject& store) {
    const engine::Vec3 p = store.transform().position();
    engine::Vec2 at{p.x, p.y};
    if (const auto* box = store.GetComponent<engine::BoxCollider2D>()) {
        const engine::Vec3 s = store.transform().lossyScale();
        // The offset is in the store's own units: at scale 0.5, an offset of 2 moves the point by
        // 1 world unit. Rotation is not taken into account.
        at = at + engine::Vec2{box->offset.x * s.x, box->offset.y * s.y};
    }
    return at;
}

}  // namespace

LoadScene_TouchObject* MapGuide::NextStore(const StoreFinder& finder) {
    for (const auto& go : finder.storeList) {
        auto* store = go ? go->GetComponent<LoadScene_TouchObject>() : nullptr;
        if (store && !Cleared(*store)) return store;
    }
    return nullptr;
}

void MapGuide::Start() {
    // Read once here, so the hand can come back during this visit even after Update has set the
    // key.
    firstVisit_ = !engine::Runtime::Current().settings().HasKey(kSeenKey);
    HideHand();
    if (StoreFinder* finder = Finder())
        for (const auto& go : finder->storeList)
            if (go)
                if (engine::Transform* mark = go->transform().Find("Cleared"))
                    if (auto* store = go->GetComponent<LoadScene_TouchObject>())
                        mark->gameObject().SetActive(Cleared(*store));
}

void MapGuide::Update() {
    StoreFinder* finder = Finder();
    LoadScene_TouchObject* next = finder ? NextStore(*finder) : nullptr;
    if (!next || !MapIsLive(*finder)) {
        HideHand();
        // The bounce may stop in mid-hop, so the scale goes back to 1 before the reference is
        // dropped.
        if (bouncing_) bouncing_->transform().SetLocalScale({1, 1, 1});
        bouncing_.reset();
        return;
    }
    Bounce(*next);
    // A sliding map restarts the wait just as a touch does, so the hand does not point at a store
    // that is still moving.
    if (engine::Input::touchCount() > 0 || finder->IsMoveAnimationing()) {
        idle_ = 0;
        HideHand();
        return;
    }
    idle_ += engine::Time::deltaTime();
    if (!firstVisit_ || idle_ < handDelay || (hand && hand->activeSelf())) return;
    // The key is set only once the hand has been shown; with the store off the screen, the attempt
    // repeats each frame until it succeeds.
    if (ShowHandAt(*next)) engine::Runtime::Current().settings().SetInt(kSeenKey, 1);
}

// A soft hop: up a little taller and narrower, down a little wider, and rest.
void MapGuide::Bounce(LoadScene_TouchObject& store) {
    bouncing_ = &store.gameObject();
    clock_ += engine::Time::deltaTime();
    const float phase = std::fmod(clock_, bounceSeconds) / bounceSeconds;
    // The first half of each cycle takes the sine from 0 up to 1 and back, the second half rests.
    // With the default values, 0.3 s in gives phase 0.25 and hop 1, so the scale is 0.975 wide by
    // 1.05 high.
    const float hop = phase < 0.5f ? std::sin(phase * 2 * std::numbers::pi_v<float>) : 0.0f;
    store.transform().SetLocalScale({1 - bounceScale * 0.5f * hop, 1 + bounceScale * hop, 1});
}

bool MapGuide::ShowHandAt(const LoadScene_TouchObject& store) {
    const engine::Camera* camera = engine::Camera::main();
    if (!hand || !camera) return false;
    const engine::Vec2 at = TouchPoint(store.gameObject());
    const engine::Vec3 onScreen = camera->WorldToScreenPoint({at.x, at.y, 0});
    const engine::Rect view = camera->pixelRect();
    // A store off the screen is reached with the arrows first.
    if (onScreen.x < view.x || onScreen.x > view.x + view.width) return false;
    hand->transform().SetPosition({at.x, at.y, 0});
    hand->SetActive(true);
    if (handAnimator) handAnimator->Play("Tap", -1, 0);
    return true;
}

void MapGuide::HideHand() {
    if (hand && hand->activeSelf()) hand->SetActive(false);
}

void MapGuide::Reflect(engine::Fields& f) {
    f("hand", hand);
    f("handAnimator", handAnimator);
    f("handDelay", handDelay);
    f("bounceScale", bounceScale);
    f("bounceSeconds", bounceSeconds);
}
