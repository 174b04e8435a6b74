/*
 * Swaps a sprite on a tap and puts back the one remembered at Start. InteractionBegin picks the
 * picture and sets the countdown, InteractionPlay runs it down, and InteractionEnd restores the
 * picture.
 */
#include "effects/ChangeSprite_Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/TaviSingleton.h"
#include "sound/SoundManager.h"

void ChangeSprite_Object::Start() {
    if (!target_SpriteRenderer) {
        ExceptionHandling();
        return;
    }
    deltaSprite = target_SpriteRenderer->sprite;
}

void ChangeSprite_Object::InteractionBegin() {
    if (IsDestroy()) return;
    TouchObjectBase::InteractionBegin();
    if (!sprite_ToBeChanged || !target_SpriteRenderer) {
        ExceptionHandling();
        return;
    }
    const bool showsOther = target_SpriteRenderer->sprite == sprite_ToBeChanged;
    // Only switchable mode looks at what is showing; otherwise a repeated tap keeps the other
    // picture and restarts the delay.
    target_SpriteRenderer->sprite =
        isSwitchableImage && showsOther ? deltaSprite : sprite_ToBeChanged;
    if (touchClip)
        if (auto* sound = TaviSingleton::FindInstance<SoundManager>()) sound->PlaySound(touchClip);
    currentDelayTime = delayTime;
}

void ChangeSprite_Object::InteractionPlay() {
    // The check comes before the subtraction: a delay of 0.5 with steps of 0.25 ends on the third
    // call.
    if (currentDelayTime <= 0) InteractionEnd();
    currentDelayTime -= engine::Time::fixedDeltaTime();
}

void ChangeSprite_Object::InteractionEnd() {
    if (target_SpriteRenderer) target_SpriteRenderer->sprite = deltaSprite;
    TouchObjectBase::InteractionEnd();
}

void ChangeSprite_Object::Reflect(engine::Fields& f) {
    f("target_SpriteRenderer", target_SpriteRenderer);
    f("sprite_ToBeChanged", sprite_ToBeChanged);
    f("delayTime", delayTime);
    f("isSwitchableImage", isSwitchableImage);
    f("touchClip", touchClip);
}
