#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

class AudioClipData;

// The shop's clock: a tap plays its animation (once at a time), its fade and its sound.
class Clock_Object : public TouchObjectBase {
public:
    engine::Ref<engine::Animator> clockAnimator;
    bool isAnimPlay = false;

    void InteractionBegin() override;
    void InteractionPlay() override;
    void InteractionEnd() override {}

    void Reflect(engine::Fields& f) override;
};

// The tissue box: a tap plays the animation of its stage ("OnClick" + stageNum) and its sound.
class Tissue_Object : public TouchObjectBase {
public:
    engine::Ref<engine::Animator> animator;
    int stageNum = 1;
    bool isAnimPlay = false;

    void InteractionBegin() override;
    void InteractionPlay() override;
    void InteractionEnd() override {}

    void Reflect(engine::Fields& f) override;
};

// A prop a child pokes (a poster, a lamp, the plant, the coin jar): a tap wiggles it, a few
// swings about its pivot that die away, and plays its sound; a tap while it wiggles starts
// the wiggle again. It answers at the next fixed step, well within a tenth of a second.
class Wiggle_Object : public TouchObjectBase {
public:
    float angle = 8;        // degrees of the first swing
    float seconds = 0.6f;   // how long the wiggle lasts
    float swingsPerSecond = 5;
    engine::Ref<AudioClipData> sound;

    // The prop's turn `t` seconds into a wiggle.
    static float AngleAt(float t, float angle, float seconds, float swingsPerSecond);

    void InteractionBegin() override;
    void InteractionPlay() override;
    void InteractionEnd() override {}

    void Reflect(engine::Fields& f) override;

private:
    float time_ = 0, rest_ = 0;
};
