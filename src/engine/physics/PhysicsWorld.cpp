#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsWorld::PhysicsWorld() {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step(float) {}

}  // namespace engine
