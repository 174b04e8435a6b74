/*
 * Registers each concrete physics component under its own class name; the base Collider2D is left
 * out because it is abstract and cannot be created by itself.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/Types.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void RegisterPhysicsTypes() {
    Types::Register<BoxCollider2D>("BoxCollider2D");
    Types::Register<CircleCollider2D>("CircleCollider2D");
    Types::Register<PolygonCollider2D>("PolygonCollider2D");
    Types::Register<Rigidbody2D>("Rigidbody2D");
}

}  // namespace engine
