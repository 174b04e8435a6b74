#pragma once

namespace engine {

// Names the physics component classes for content. Safe to call more than once.
void RegisterPhysicsTypes();

}  // namespace engine
