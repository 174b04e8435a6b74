/*
 * Forwards static queries to the current runtime's physics world and keeps no state itself. The
 * single-result forms run the full query and take its first entry, so they follow the same order
 * and cost no less than the All forms.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vec2 Physics2D::gravity() { return Runtime::Current().physics().gravity(); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
    return Runtime::Current().physics().OverlapPointAll(point);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    const auto all = OverlapPointAll(point);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance) {
    return Runtime::Current().physics().RaycastAll(origin, direction, distance);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    auto all = RaycastAll(origin, direction, distance);
    return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace engine
