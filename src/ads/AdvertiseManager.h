#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

// The advertising gate on stage transitions. Until the ads arrive the gate lets every
// transition pass at once.
class AdvertiseManager : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // The one live manager, or null.
    static AdvertiseManager* adManager;

    void CheckADFunction(const Callback& callback) { callback(); }
    void ActiveOnAD() {}
    void OnStageSelectPopup() {}

protected:
    // The first manager stays for the whole run; later copies remove themselves.
    void Awake() override;
    void OnDestroy() override;
};
