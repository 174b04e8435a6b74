/*
 * Turns a collider's outline into Box2D fixtures on a given body. Points go through the
 * collider-to-body matrix first, since a fixture has no scale of its own, and shapes that end up
 * too small are skipped. Created fixtures are appended to the caller's list, through which they
 * can be destroyed later.
 */
#include "engine/physics/ColliderFixtures.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/physics/ConvexPieces.h"

namespace engine {

namespace {

// Unity's default friction, so bodies settle as the game's content expects.
constexpr float kFriction = 0.4f;

static_assert(kMaxPolygonPieceVertices == b2_maxPolygonVertices);

// Box2D welds points closer than half a slop and falls back to a 1x1 box (or asserts) when
// too little is left: keep such pieces out instead.
bool BigEnoughForBox2D(const b2Vec2* points, int count) {
    // Compares all pairs, not just neighbours: one close pair anywhere rejects the piece.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (b2DistanceSquared(points[i], points[j]) <= b2_linearSlop * b2_linearSlop)
                return false;
    float twiceArea = 0;
    for (int i = 0; i < count; ++i) twiceArea += b2Cross(points[i], points[(i + 1) % count]);
    // Absolute, because a mirroring transform turns a counter-clockwise piece clockwise.
    return std::fabs(twiceArea) > 2 * b2_linearSlop * b2_linearSlop;
}

}  // namespace

void AddColliderFixtures(b2Body& body, const ColliderGeometry& geometry, const Affine2& inBody,
                         bool trigger, Collider2D& owner, std::vector<b2Fixture*>& out) {
    b2FixtureDef def;
    def.density = 1;
    def.friction = kFriction;
    def.isSensor = trigger;
    // Queries read this pointer back to find the collider, so the fixtures must be gone before the
    // collider is.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);

    if (geometry.circle) {
        // The lengths of the matrix's two axes are its scales: with 2 and 3, a radius of 0.5
        // becomes 1.5.
        const float scale =
            std::max(std::hypot(inBody.a, inBody.b), std::hypot(inBody.c, inBody.d));
        b2CircleShape circle;
        const Vec2 center = inBody.Apply(geometry.center);
        circle.m_p = {center.x, center.y};
        circle.m_radius = geometry.radius * scale;
        if (circle.m_radius <= 0) return;
        // CreateFixture clones the shape, so a local one is enough.
        def.shape = &circle;
        out.push_back(body.CreateFixture(&def));
        return;
    }
    for (const auto& piece : geometry.pieces) {
        b2Vec2 points[b2_maxPolygonVertices];
        const int count =
            static_cast<int>(std::min<std::size_t>(piece.size(), b2_maxPolygonVertices));
        for (int i = 0; i < count; ++i) {
            const Vec2 p = inBody.Apply(piece[i]);
            points[i] = {p.x, p.y};
        }
        if (count < 3 || !BigEnoughForBox2D(points, count)) continue;
        b2PolygonShape polygon;
        polygon.Set(points, count);
        def.shape = &polygon;
        out.push_back(body.CreateFixture(&def));
    }
}

}  // namespace engine
