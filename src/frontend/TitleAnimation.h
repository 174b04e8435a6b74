#pragma once

#include "engine/core/Behaviour.h"

// A title element that, once started, fades every picture on it and under it to nothing in
// about two seconds.
class TitleAnimation : public engine::Behaviour {
public:
    bool animateStarted = false;

    void SetAnimationStart() { animateStarted = true; }

protected:
    void Update() override;
};
