#include "effects/Rotate_TargetObject.h"

#include <algorithm>

#include "engine/core/Math.h"

void Rotate_TargetObject::Start() {
    if (WorkOrEnd([&] { maxDistance = DistanceToTarget(); })) InteractionBegin();
}

float Rotate_TargetObject::DistanceToTarget() const {
    return engine::Vec2::Distance(transform().position().xy(), target->transform().position().xy());
}

void Rotate_TargetObject::InteractionPlay() {
    // A target gone ends the turn where it is.
    float d = 0;
    if (!WorkOrEnd([&] { d = DistanceToTarget(); })) return;
    // Starting on the target leaves no distance to follow: the turn is complete.
    weight = maxDistance > 0 ? std::clamp((maxDistance - d) / maxDistance, 0.0f, 1.0f) : 1.0f;
    if (d <= roundUpDistance) {
        weight = 1;
        SelfDestroyOnlyScript();
    }
    transform().SetRotation(engine::Lerp(startZAngle, targetZAngle, weight));
}

void Rotate_TargetObject::Reflect(engine::Fields& f) {
    f("target", target);
    f("startZAngle", startZAngle);
    f("targetZAngle", targetZAngle);
    f("roundUpDistance", roundUpDistance);
}
