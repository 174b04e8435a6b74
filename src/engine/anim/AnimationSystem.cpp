#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

AnimationSystem::AnimationSystem() = default;
AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::Advance(float dt) {
    // Events may enable or disable animators: index the list, and let Remove leave gaps
    // that are closed afterwards.
    for (std::size_t i = 0; i < animators_.size(); ++i)
        if (Animator* a = animators_[i]) a->Advance(dt);
    if (hasGaps_) {
        std::erase(animators_, nullptr);
        hasGaps_ = false;
    }
}

void AnimationSystem::Add(Animator& animator) { animators_.push_back(&animator); }

void AnimationSystem::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    *it = nullptr;
    hasGaps_ = true;
}

}  // namespace engine
