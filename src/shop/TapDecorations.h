#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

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
