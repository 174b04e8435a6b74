#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

// The coin a served customer leaves on the counter.
class Reward_Object : public ObjectBase {
public:
    // 0: the coin of cone and cup orders; 1: the coin of pint orders.
    std::vector<std::shared_ptr<engine::Sprite>> rewardSpriteList;
    engine::Ref<engine::SpriteRenderer> thisRenderer;
    engine::Ref<engine::Animator> animator;

    int rewardCount() const { return rewardCount_; }
    void AddReward(int level = 1, bool isPint = false);
    void SetReward(int level);

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    int rewardCount_ = 0;
};
