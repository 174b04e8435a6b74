#include "input/InputManager.h"

#include "engine/core/Runtime.h"
#include "framework/TaviSingleton.h"

void InputManager::Awake() { TaviSingleton::MakeSingleton<InputManager>(this); }
void InputManager::SelfDestroy() { engine::Destroy(this); }
