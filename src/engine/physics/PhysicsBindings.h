#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/Rigidbody2D.h"

class b2Body;
class b2Fixture;

namespace engine {

// The fields a collider's fixtures were built from. Boxes and circles fit in the inline part,
// so checking them every step reads nothing beyond the binding.
struct ShapeKeyCopy {
    std::array<float, 4> head{};
    std::size_t size = 0;
    std::vector<float> tail;

    bool Matches(const std::vector<float>& key) const {
        if (key.size() != size) return false;
        const std::size_t inHead = std::min(size, head.size());
        return std::equal(key.begin(), key.begin() + inHead, head.begin()) &&
               std::equal(key.begin() + inHead, key.end(), tail.begin());
    }
    void Assign(const std::vector<float>& key) {
        size = key.size();
        const std::size_t inHead = std::min(size, head.size());
        std::copy(key.begin(), key.begin() + inHead, head.begin());
        tail.assign(key.begin() + inHead, key.end());
    }
};

// What the physics world keeps for a collider while it is registered.
struct ColliderBinding {
    // Rank among registered colliders: queries report in this order.
    std::uint64_t order = 0;
    // The body the fixtures hang on: the rigidbody's, or a static body of the collider's own.
    Rigidbody2D* rigidbody = nullptr;
    b2Body* ownBody = nullptr;
    std::vector<b2Fixture*> fixtures;
    // The fields the fixtures were built from (Collider2D::ShapeKey, isTrigger) and the
    // outline they gave.
    ShapeKeyCopy key;
    bool trigger = false;
    ColliderGeometry geometry;
    // Set when the fixtures must be rebuilt whatever the transform does.
    bool dirty = true;
    // The transform's world stamp and matrix at the last sync, and its matrix relative to the
    // body.
    std::uint64_t stamp = 0;
    Affine2 world{0, 0, 0, 0, 0, 0};
    Affine2 inBody{0, 0, 0, 0, 0, 0};
};

// What the physics world keeps for a rigidbody while it is registered.
struct BodyBinding {
    b2Body* body = nullptr;
    // The transform's world stamp and matrix when the body was last placed or followed, and
    // the body's position and angle then.
    std::uint64_t stamp = 0;
    Affine2 world;
    Vec2 position;
    float angle = 0;
    // The settings the body was last given.
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    bool simulated = true;
    bool massDirty = true;
};

}  // namespace engine
