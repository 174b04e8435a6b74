/*
 * Keeps the uncollected reward and its coin picture; Start must have fetched the animator before
 * AddReward plays it.
 */
#include "shop/Reward_Object.h"

void Reward_Object::Reflect(engine::Fields& f) {
    ObjectBase::Reflect(f);
    f("rewardSpriteList", rewardSpriteList);
    f("thisRenderer", thisRenderer);
}

void Reward_Object::Start() { animator = gameObject().GetComponent<engine::Animator>(); }

void Reward_Object::AddReward(int level, bool isPint) {
    // Uncollected rewards add up, 1 then 2 giving 3, while the picture follows the latest order.
    rewardCount_ += level;
    thisRenderer->sprite = rewardSpriteList.at(isPint ? 1 : 0);
    animator->Rebind();
    animator->Play("Init", -1, 0);
}

void Reward_Object::SetReward(int level) {
    rewardCount_ = level;
    if (level == 0) thisRenderer->sprite = nullptr;
}
