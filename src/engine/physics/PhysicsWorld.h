#pragma once


namespace engine {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    void Step(float dt);
};

}  // namespace engine
