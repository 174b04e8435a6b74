#pragma once

#include "engine/core/Component.h"

namespace engine {

// The screen's colour grading: a brightness applied to the world image after the world
// cameras and before the UI. With several enabled volumes the first enabled one counts.
//
// brightness is in [-100, 100] (clamped), 0 leaves the picture unchanged:
//   b > 0 adds b % of white to every channel (+10 lifts each channel by 26 of 255);
//   b < 0 multiplies every channel by 1 + b / 100 (-10 keeps 90 %).
class PostProcessVolume : public Component {
public:
    float brightness = 0;
    // Whether the volume's profile grades colour at all; without it brightness does nothing.
    bool colorGrading = true;

    void Reflect(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
