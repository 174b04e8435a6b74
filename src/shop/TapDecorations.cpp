/*
 * Gives three shop props their answer to a tap. InteractionBegin starts the motion and sound;
 * InteractionPlay watches for the end and closes the interaction itself, since InteractionEnd is
 * empty in these classes. Clock and tissue box wait for an animator, with isAnimPlay guarding a
 * running animation, while the wiggle computes its angle from its own timer.
 */
#include "shop/TapDecorations.h"

#include <cmath>
#include <numbers>
#include <string>

#include "data/AudioClipData.h"
#include "effects/FadeOutSprite_Object.h"
#include "engine/core/Time.h"
#include "framework/TaviSingleton.h"
#include "sound/SoundManager.h"

namespace {
// A fraction of one full pass: a 2 s animation counts as finished at 1.98 s.
constexpr float kAnimationEnd = 0.99f;

void PlayOwnSound(const engine::GameObject& object) {
    if (auto* sound = TaviSingleton::FindInstance<SoundManager>())
        sound->PlaySound(engine::Ref<AudioClipData>(object.GetComponent<AudioClipData>()));
}

// The tap's animation has reached its end (or there is none to wait for): the object takes
// taps for a new one again.
bool Finished(const engine::Ref<engine::Animator>& animator) {
    return !animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= kAnimationEnd;
}
}  // namespace

void Clock_Object::Reflect(engine::Fields& f) {
    TouchObjectBase::Reflect(f);
    f("clockAnimator", clockAnimator);
}

void Clock_Object::InteractionBegin() {
    TouchObjectBase::InteractionBegin();
    if (auto* fade = gameObject().GetComponent<FadeOutSprite_Object>()) fade->ActiveScript();
    // Only the animation is guarded; the fade and the sound answer each tap.
    if (clockAnimator && !isAnimPlay) {
        clockAnimator->Rebind();
        clockAnimator->Play("OnClick", -1, 0);
        isAnimPlay = true;
    }
    PlayOwnSound(gameObject());
}

void Clock_Object::InteractionPlay() {
    if (Finished(clockAnimator)) {
        isAnimPlay = false;
        SetInteractionActive(false);
    }
}

void Tissue_Object::Reflect(engine::Fields& f) {
    TouchObjectBase::Reflect(f);
    f("animator", animator);
    f("stageNum", stageNum);
}

void Tissue_Object::InteractionBegin() {
    TouchObjectBase::InteractionBegin();
    // Unlike the clock, a tap during the animation is silent too, and a box without a clip does
    // not move.
    if (!gameObject().GetComponent<AudioClipData>() || !animator || isAnimPlay) return;
    animator->Play("OnClick" + std::to_string(stageNum), -1, 0);
    isAnimPlay = true;
    PlayOwnSound(gameObject());
}

void Tissue_Object::InteractionPlay() {
    if (Finished(animator)) {
        isAnimPlay = false;
        SetInteractionActive(false);
    }
}

float Wiggle_Object::AngleAt(float t, float angle, float seconds, float swingsPerSecond) {
    // Also keeps a zero duration from reaching the division below.
    if (t <= 0 || t >= seconds) return 0;
    const float fade = 1 - t / seconds;
    // With 8 degrees, 0.6 s and 5 swings per second, t = 0.05 gives 7.33 and t = 0.15 gives -6.
    return angle * fade * std::sin(2 * std::numbers::pi_v<float> * swingsPerSecond * t);
}

void Wiggle_Object::Reflect(engine::Fields& f) {
    TouchObjectBase::Reflect(f);
    f("angle", angle);
    f("seconds", seconds);
    f("swingsPerSecond", swingsPerSecond);
    f("sound", sound);
}

void Wiggle_Object::InteractionBegin() {
    // Mid-wiggle the rotation includes the swing; taking it as the rest would leave the prop
    // tilted.
    if (!interactionActive()) rest_ = transform().localRotation();
    TouchObjectBase::InteractionBegin();
    time_ = 0;
    if (auto* sounds = TaviSingleton::FindInstance<SoundManager>()) sounds->PlaySound(sound);
}

void Wiggle_Object::InteractionPlay() {
    time_ += engine::Time::fixedDeltaTime();
    transform().SetLocalRotation(rest_ + AngleAt(time_, angle, seconds, swingsPerSecond));
    // Checked after the rotation is set, so the last step has already put the prop back at rest_.
    if (time_ >= seconds) SetInteractionActive(false);
}
