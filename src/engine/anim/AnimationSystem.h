#pragma once


namespace engine {

class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();
    void Advance(float dt);
};

}  // namespace engine
