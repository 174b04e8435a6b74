/*
 * Fades a list of renderers together, using the first one's colour for all. ActiveScript picks the
 * direction and starts the clock, PassiveFixedUpdate writes the alpha, and once the time is
 * exceeded CompleteEffect runs the clean-up that readies the next run.
 */
#include "effects/FadeOutSprite_Object.h"

#include "effects/EffectTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/TaviDebugger.h"

// Remembers whether the list was already filled, which decides if it survives a run.
void FadeOutSprite_Object::Start() { isValidTarget = !target.empty(); }

void FadeOutSprite_Object::ActiveScript() {
    if (isAcitve) return;
    if (target.empty() || !target.front()) {
        TaviDebugger::Log("FadeOutSprite_Object: no renderer to fade");
        return;
    }
    fadeColor = target.front()->color;
    isAcitve = true;
    // Only a toggle starting at exactly alpha 0 fades in.
    targetAhlpa = isLoop && fadeColor.a == 0 ? 1.0f : 0.0f;
    currentTime = 0;
    if (!StartEffect.empty()) StartEffect.Invoke();
    CompleteEffect += [this] { SelfCompleteEffect(); };
}

void FadeOutSprite_Object::PassiveFixedUpdate() {
    if (IsDestroy() || !isAcitve || target.empty()) return;
    if (currentTime > time) {
        CompleteEffect.Invoke();
        return;
    }
    // The start is the opposite end, not the current alpha: fading out over 2, an elapsed 0.5
    // gives 0.75.
    fadeColor.a = engine::Lerp(1 - targetAhlpa, targetAhlpa, Progress(currentTime, time));
    for (const auto& renderer : target)
        if (renderer) renderer->color = fadeColor;
    currentTime += engine::Time::fixedDeltaTime();
}

void FadeOutSprite_Object::SelfCompleteEffect() {
    fadeColor.a = targetAhlpa;
    if (!target.empty() && target.front()) target.front()->color = fadeColor;
    isAcitve = false;
    CompleteEffect.Clear();
    StartEffect.Clear();
    // Renderers that code put in the list serve one run only.
    if (!isValidTarget) target.clear();
}

void FadeOutSprite_Object::Reflect(engine::Fields& f) {
    f("target", target);
    f("time", time);
    f("isLoop", isLoop);
}

void FadeOutSprite_Object::Methods(engine::MethodTable& m) {
    m("ActiveScript", &FadeOutSprite_Object::ActiveScript);
}
