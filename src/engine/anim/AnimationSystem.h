#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AnimationClip;
class Animator;
class AnimatorController;

// Advances every enabled animator once a frame, after LateUpdate, and keeps the clips and
// controllers this runtime has loaded.
class AnimationSystem {
public:
    template <class A>
    using Cache = std::unordered_map<std::string, std::shared_ptr<A>>;

    AnimationSystem();
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // Animators enabled while this runs (by an event, say) advance in the same frame.
    void Advance(float dt);

    void Add(Animator& animator);
    void Remove(Animator& animator);

    Cache<AnimationClip>& clips() { return clips_; }
    Cache<AnimatorController>& controllers() { return controllers_; }

private:
    std::vector<Animator*> animators_;
    bool hasGaps_ = false;
    Cache<AnimationClip> clips_;
    Cache<AnimatorController> controllers_;
};

}  // namespace engine
