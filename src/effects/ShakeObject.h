#pragma once

#include "effects/Shaker.h"

// Shakes its own scene object's transform.
class ShakeObject : public Shaker {
protected:
    engine::Transform& ShakenTransform() override { return transform(); }
};
