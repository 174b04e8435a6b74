#pragma once

#include "effects/SmoothMoverBase.h"

// The smooth mover in the parent's space: eases an object to a preset local point over a set
// time, optionally fading its sprite, and leaves it there. (0, 0, 0) is a target like any other.
class SetLocalPositionSmooth_Object : public SmoothMoverBase {
public:
    void ActiveScript();

    void Methods(engine::MethodTable& m) override;

protected:
    engine::Vec3 MovedPosition() const override {
        return thisGameObject->transform().localPosition();
    }
    void SetMovedPosition(engine::Vec3 p) override {
        thisGameObject->transform().SetLocalPosition(p);
    }

private:
    void SelfCompleteEffect();
};
