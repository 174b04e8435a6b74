/*
 * Swaps a renderer's sprite at once and, when asked, raises its alpha from 0 to 1 in fixed
 * updates. ActiveScript resets the clock that PassiveFixedUpdate advances.
 */
#include "effects/ChangeSpriteSmooth_Object.h"

#include "effects/EffectTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ChangeSpriteSmooth_Object::Start() {
    if (!target) {
        ExceptionHandling();
        return;
    }
    // Red, green and blue are kept from here, so a fade overwrites later tints.
    fadeColor = target->color;
}

void ChangeSpriteSmooth_Object::ActiveScript() {
    if (IsDestroy() || !target) return;
    isAcitve = true;
    currentTime = 0;
    target->sprite = sprite_BeChanged;
}

void ChangeSpriteSmooth_Object::PassiveFixedUpdate() {
    if (IsDestroy() || !isAcitve || !target) return;
    if (isFadeOut) {
        // With a time of 2, an elapsed 0.5 gives alpha 0.25.
        fadeColor.a = engine::Lerp(0, 1, Progress(currentTime, time));
        target->color = fadeColor;
    }
    currentTime += engine::Time::fixedDeltaTime();
}

void ChangeSpriteSmooth_Object::Reflect(engine::Fields& f) {
    f("target", target);
    f("sprite_BeChanged", sprite_BeChanged);
    f("time", time);
    f("isFadeOut", isFadeOut);
}

void ChangeSpriteSmooth_Object::Methods(engine::MethodTable& m) {
    m("ActiveScript", &ChangeSpriteSmooth_Object::ActiveScript);
}
