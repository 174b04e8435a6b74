#pragma once

#include "engine/core/Behaviour.h"

// Keeps the shop's reference frame (16:9, `referenceHalfHeight` units high) whole on any
// screen: a taller screen sees more wall above and more counter below, a wider one more of
// both at the sides. Nothing laid out inside the frame is ever cut off.
class FitReferenceFrame : public engine::Behaviour {
public:
    float referenceHalfHeight = 5.4f;
    float referenceAspect = 16.0f / 9.0f;

    // The camera's half height for a screen of w x h pixels.
    static float HalfHeightFor(float referenceHalfHeight, float referenceAspect, float w, float h);

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Fit();
    int fittedWidth_ = 0, fittedHeight_ = 0;
};
