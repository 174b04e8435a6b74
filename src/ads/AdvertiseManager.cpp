#include "ads/AdvertiseManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

AdvertiseManager* AdvertiseManager::adManager = nullptr;

void AdvertiseManager::Awake() {
    if (adManager) {
        engine::Destroy(&gameObject());
        return;
    }
    adManager = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AdvertiseManager::OnDestroy() {
    if (adManager == this) adManager = nullptr;
}
