#include "sound/SoundManager.h"

#include "engine/core/Runtime.h"
#include "framework/TaviSingleton.h"

void SoundManager::Awake() { TaviSingleton::MakeSingleton<SoundManager>(this); }
void SoundManager::SelfDestroy() { engine::Destroy(this); }
