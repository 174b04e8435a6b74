#include "engine/anim/AnimationSystem.h"

namespace engine {

AnimationSystem::AnimationSystem() {}
AnimationSystem::~AnimationSystem() = default;
void AnimationSystem::Advance(float) {}

}  // namespace engine
