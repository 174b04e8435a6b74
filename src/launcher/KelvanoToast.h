#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// The portal's short notes on screen, over the game: one line at the bottom for two seconds,
// as a phone's toast. A new toast replaces the one showing. It survives scene loads.
class KelvanoToast : public engine::Behaviour {
public:
    static constexpr float kSeconds = 2.0f;
    static constexpr const char* kObjectName = "KELVANO TOAST";

    // Does nothing without a running engine.
    static void Show(const std::string& message);

    float timeLeft = kSeconds;

protected:
    void Update() override;
};
