/*
 * Registers itself on Awake; SelfDestroy passes the component, not its object, to engine::Destroy.
 */
#include "framework/CoroutineManager.h"

#include "engine/core/Runtime.h"
#include "framework/TaviSingleton.h"

void CoroutineManager::Awake() { TaviSingleton::MakeSingleton<CoroutineManager>(this); }

void CoroutineManager::SelfDestroy() { engine::Destroy(this); }
