#pragma once

#include <string>

#include "effects/SmoothMoverBase.h"

// The smooth mover: eases an object out towards a point, a transform or a tagged object over
// a set time, optionally fading its sprite, and by default puts it back where it started.
// A target_Position of (0, 0, 0) means no point is set.
class SetPositionSmooth_Object : public SmoothMoverBase {
public:
    engine::Ref<engine::Transform> target_Transform;
    std::string target_Tag;
    bool isSetDeltaPos = true;

    void ActiveScript();

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Start() override;
    engine::Vec3 MovedPosition() const override { return thisGameObject->transform().position(); }
    void SetMovedPosition(engine::Vec3 p) override { thisGameObject->transform().SetPosition(p); }

private:
    void SelfCompleteEffect();
    void ResetCallbacks();
};
