/*
 * Scales an object to a uniform size and back in fixed steps. ActiveScript records both end
 * scales, PassiveFixedUpdate blends between them by the clock's progress, and the end of the way
 * back invokes CompleteEffect, which closes the run.
 */
#include "effects/SetScaleSmooth_Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::Vec2;

void SetScaleSmooth_Object::ActiveScript() {
    if (isActive) return;
    isActive = true;
    if (!targetTransform) targetTransform = &transform();
    targetScale = {scale, scale};
    currentScale = targetTransform->localScale().xy();
    CompleteEffect += [this] { SelfCompleteEffect(); };
    if (!StartEffect.empty()) StartEffect.Invoke();
}

void SetScaleSmooth_Object::PassiveFixedUpdate() {
    if (IsDestroy() || !isActive) return;
    // Both ends stay fixed during a run: from 1 to 2, progress 0.5 gives 1.5 on the way out and on
    // the way back.
    const Vec2 s = Vec2::Lerp(currentScale, targetScale, clock.Progress(time));
    if (!WorkOrEnd([&] { targetTransform->SetLocalScale({s.x, s.y, 0}); })) return;
    if (clock.Step(time, engine::Time::fixedDeltaTime(), 1)) CompleteEffect.Invoke();
}

void SetScaleSmooth_Object::SelfCompleteEffect() {
    CompleteEffect.Clear();
    StartEffect.Clear();
    isActive = false;
    clock.isBack = false;
}

void SetScaleSmooth_Object::Reflect(engine::Fields& f) {
    f("targetTransform", targetTransform);
    f("time", time);
    f("scale", scale);
}

void SetScaleSmooth_Object::Methods(engine::MethodTable& m) {
    m("ActiveScript", &SetScaleSmooth_Object::ActiveScript);
}
