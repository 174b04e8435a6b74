#include "frontend/IntroSceneInstance.h"

#include "framework/TaviSingleton.h"
#include "objects/ObjectManager.h"

void IntroSceneInstance::SceneInstanceUpdate() {
    if (auto* objects = TaviSingleton::FindInstance<ObjectManager>()) objects->PassiveUpdate();
}

void IntroSceneInstance::FixedSceneInstanceUpdate() {
    if (auto* objects = TaviSingleton::FindInstance<ObjectManager>()) objects->PassiveFixedUpdate();
}
