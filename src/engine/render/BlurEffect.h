#pragma once

#include "engine/core/Component.h"

namespace engine {

// On a camera's object: while it and the camera are enabled, the world image under the UI is
// blurred and darkened. The world is drawn offscreen, halved three times with linear
// filtering (each halving averages 2x2 pixels, so about an 8x8 box) and stretched back with
// linear filtering; then black at `dim` opacity goes over it.
class BlurEffect : public Component {
public:
    // 0 keeps the blurred picture's brightness, 1 turns it black.
    float dim = 0;

    void Reflect(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
