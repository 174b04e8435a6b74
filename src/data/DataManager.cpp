#include "data/DataManager.h"

#include "engine/core/Runtime.h"
#include "framework/TaviSingleton.h"

void DataManager::Awake() { TaviSingleton::MakeSingleton<DataManager>(this); }
void DataManager::SelfDestroy() { engine::Destroy(this); }
void DataManager::OnSetStageIceCream(const std::string&) {}
