/*
 * Answers point and ray queries for the physics world. Fixtures are first synced with the current
 * transforms and fields, then Box2D reports candidates through a callback, which maps each fixture
 * to its collider. The results are sorted afterwards, because Box2D promises no order. A ray query
 * begins with a point query at its origin, and the cast then skips the colliders found there.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Reads back the pointer that AddColliderFixtures stored in the fixture.
Collider2D* OwnerOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, std::vector<Collider2D*>& found) : point_(point), found_(found) {}
    bool ReportFixture(b2Fixture* fixture) override {
        // Box2D offers fixtures whose bounding boxes match, so the exact shape is tested here. A
        // collider of several pieces may be added more than once.
        if (fixture->TestPoint(point_)) found_.push_back(OwnerOf(*fixture));
        return true;
    }

private:
    b2Vec2 point_;
    std::vector<Collider2D*>& found_;
};

struct RayHit {
    Collider2D* collider;
    b2Vec2 point, normal;
    float fraction;
};

// Keeps the nearest hit of each collider: a collider made of several fixtures is hit once.
class RayQuery final : public b2RayCastCallback {
public:
    RayQuery(const std::vector<Collider2D*>& skip, std::vector<RayHit>& hits)
        : skip_(skip), hits_(hits) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* c = OwnerOf(*fixture);
        // These are already reported at distance 0; returning 1 leaves the ray at full length.
        if (std::find(skip_.begin(), skip_.end(), c) != skip_.end()) return 1;
        auto it =
            std::find_if(hits_.begin(), hits_.end(), [&](auto& h) { return h.collider == c; });
        if (it == hits_.end())
            hits_.push_back({c, point, normal, fraction});
        else if (fraction < it->fraction)
            *it = {c, point, normal, fraction};
        return 1;  // go on to the end of the ray
    }

private:
    const std::vector<Collider2D*>& skip_;
    std::vector<RayHit>& hits_;
};

}  // namespace

// The collider must be registered, as the binding is read unchecked.
std::uint64_t PhysicsWorld::OrderOf(const Collider2D& collider) { return collider.binding_->order; }

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point) {
    Sync();
    std::vector<Collider2D*> found;
    PointQuery query({point.x, point.y}, found);
    b2AABB box;
    box.lowerBound = box.upperBound = {point.x, point.y};
    world_->QueryAABB(&query, box);
    // Each registration has its own order number, so sorting puts repeats of a collider side by
    // side, as unique needs.
    std::sort(found.begin(), found.end(),
              [](auto* x, auto* y) { return OrderOf(*x) < OrderOf(*y); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance) {
    // Also does the sync that the cast below relies on.
    const std::vector<Collider2D*> inside = OverlapPointAll(origin);
    const float length = direction.Length();
    const Vec2 along = length > 0 ? direction / length : Vec2{};
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : inside) hits.push_back({c, &c->transform(), origin, along * -1, 0, 0});
    // Written as negations so that a NaN length or distance also ends here.
    if (!(length > 0) || !(distance > 0)) return hits;

    const float reach = std::min(distance, Physics2D::kLongestRay);
    std::vector<RayHit> found;
    RayQuery query(inside, found);
    const Vec2 end = origin + along * reach;
    world_->RayCast(&query, {origin.x, origin.y}, {end.x, end.y});
    std::sort(found.begin(), found.end(), [](const RayHit& x, const RayHit& y) {
        if (x.fraction != y.fraction) return x.fraction < y.fraction;
        return OrderOf(*x.collider) < OrderOf(*y.collider);
    });
    // Fractions refer to the cut ray: asked for 4000, it is 1000 long, so 0.25 means a distance of
    // 250.
    for (const RayHit& h : found)
        hits.push_back({h.collider,
                        &h.collider->transform(),
                        {h.point.x, h.point.y},
                        {h.normal.x, h.normal.y},
                        h.fraction * reach,
                        h.fraction});
    return hits;
}

}  // namespace engine
