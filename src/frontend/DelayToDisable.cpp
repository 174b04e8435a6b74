/*
 * Enabling restarts the countdown; once it has run out, each further fixed step hides the target
 * again, even if something else has shown it.
 */
#include "frontend/DelayToDisable.h"

#include "engine/core/Time.h"

void DelayToDisable::Reflect(engine::Fields& f) {
    f("delayTime", delayTime);
    f("target", target);
}

void DelayToDisable::OnEnable() {
    if (isDisabled && target) target->SetActive(false);
    currentTime = delayTime;
}

void DelayToDisable::FixedUpdate() {
    if (currentTime <= 0) {
        if (target) target->SetActive(false);
        isDisabled = true;
    }
    currentTime -= engine::Time::fixedDeltaTime();
}
