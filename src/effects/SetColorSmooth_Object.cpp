/*
 * Runs a tint out and back on one renderer. ActiveScript records the starting colour,
 * PassiveFixedUpdate blends from it by the clock's progress, and the clock's last step fires
 * CompleteEffect, which resets the state.
 */
#include "effects/SetColorSmooth_Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SetColorSmooth_Object::ActiveScript() {
    if (isActive) return;
    isActive = true;
    if (!targetRenderer) targetRenderer = GetComponent<engine::SpriteRenderer>();
    // Without a renderer the effect ends here, before its handler is added or StartEffect fires.
    if (!WorkOrEnd([&] { currentColor = targetRenderer->color; })) return;
    CompleteEffect += [this] { SelfCompleteEffect(); };
    if (!StartEffect.empty()) StartEffect.Invoke();
}

void SetColorSmooth_Object::PassiveFixedUpdate() {
    if (IsDestroy() || !isActive) return;
    const engine::Color color =
        engine::Color::Lerp(currentColor, targetColor, clock.Progress(time));
    if (!WorkOrEnd([&] { targetRenderer->color = color; })) return;
    // The way back takes half as long as the way out.
    if (clock.Step(time, engine::Time::fixedDeltaTime(), 2)) CompleteEffect.Invoke();
}

void SetColorSmooth_Object::SelfCompleteEffect() {
    CompleteEffect.Clear();
    StartEffect.Clear();
    isActive = false;
    // The next run must set off towards the target colour again.
    clock.isBack = false;
}

void SetColorSmooth_Object::Reflect(engine::Fields& f) {
    f("targetRenderer", targetRenderer);
    f("time", time);
    f("targetColor", targetColor);
}

void SetColorSmooth_Object::Methods(engine::MethodTable& m) {
    m("ActiveScript", &SetColorSmooth_Object::ActiveScript);
}
