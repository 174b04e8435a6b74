#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/Driver.h"
#include "engine/ui/RectTransform.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviSingleton.h"

// What the end-to-end tests ask of the screen, as a child sees it.

// The object of that name, when it is shown.
inline engine::GameObject* Shown(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go && go->activeInHierarchy() ? go : nullptr;
}

// Whether the current scene class is in that phase.
template <class Phase>
bool InPhase() {
    auto* scenes = TaviSingleton::FindInstance<SceneInstanceManager>();
    SceneBase* current = scenes ? scenes->GetCurrentScene() : nullptr;
    return current && dynamic_cast<Phase*>(current->sceneInstance.get());
}

// The centre of a UI object on the screen, where a finger taps it.
inline engine::Vec2 UiCentre(engine::testing::Driver& game, const std::string& name) {
    const engine::Rect r = game.Find(name).GetComponent<engine::RectTransform>()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Where a finger touches an object, `up` world units above its origin.
inline engine::Vec2 ScreenPointOf(const engine::GameObject& go, float up = 0) {
    const engine::Vec3 p = go.transform().position();
    return engine::Camera::main()->WorldToScreenPoint({p.x, p.y + up, p.z}).xy();
}
