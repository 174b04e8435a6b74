#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// Keeps a camera's picture inside the target aspect: the full width, with black bars above
// and below when the screen's safe area is relatively taller. Checked once a second.
class ResolutionFix : public engine::Behaviour {
public:
    float targetWidthAspect = 9;
    float targetHeightAspect = 16;
    engine::Ref<engine::Camera> thisCamera;

    // The viewport for a safe area of w x h.
    static engine::Rect FitViewport(float targetWidthAspect, float targetHeightAspect, float w,
                                    float h);
    void SetResolution();
    engine::Routine CheckResize();

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    int ScreenWidth = 0, ScreenHeight = 0;
};

// Gives an overlay camera the main camera's viewport every fixed step.
class CopyMainCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> thisCamera;

protected:
    void Start() override;
    void FixedUpdate() override;
};
