#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Behaviour.h"

// The portal's short notes on screen, over the game: one line at the bottom for two seconds,
// as a phone's toast. A new toast replaces the one showing. It survives scene loads.
class KelvanoToast : public engine::Behaviour {
public:
    static constexpr float kSeconds = 2.0f;
    // Longer texts are cut there with an ellipsis, so a page cannot make one huge to lay out.
    static constexpr std::size_t kMaxCharacters = 200;
    static constexpr const char* kObjectName = "KELVANO TOAST";

    // Does nothing without a running engine.
    static void Show(const std::string& message);
    // The message as shown: at most kMaxCharacters characters (UTF-8), then "…".
    static std::string Bounded(const std::string& message);

    float timeLeft = kSeconds;

protected:
    void Update() override;
};
