/*
 * Mirrors registered colliders and rigidbodies into a Box2D world and writes simulated motion back
 * to their transforms. Registering a collider only creates its binding; Sync builds the fixtures,
 * before each step and each point or ray query. Sync handles bodies, then colliders, then masses,
 * because fixtures are placed relative to their body and mass depends on the fixtures. After a
 * step FollowBodies records where each body now stands, so that the next Sync does not take
 * simulated motion for a move from outside.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Types.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderFixtures.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A collider on a moving body drifts against it by rounding only; rebuild its fixtures when
// it really moved on the body.
constexpr float kRebuildTolerance = 1e-4f;

Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Exact, so even a tiny move counts; Near is the one that forgives rounding.
bool Same(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

bool Near(const Affine2& x, const Affine2& y) {
    const float diffs[] = {x.a - y.a, x.b - y.b, x.c - y.c, x.d - y.d, x.tx - y.tx, x.ty - y.ty};
    return std::all_of(std::begin(diffs), std::end(diffs),
                       [](float d) { return std::fabs(d) <= kRebuildTolerance; });
}

// A body has rotation and position but no scale, so this matrix has none either.
Affine2 FrameOf(const b2Transform& t) { return {t.q.c, t.q.s, -t.q.s, t.q.c, t.p.x, t.p.y}; }

// Only position and rotation reach the body; a scale takes effect through the fixtures' points.
void Place(b2Body& body, const Affine2& world) {
    body.SetTransform({world.tx, world.ty}, world.RotationDegrees() / kDegreesPerRadian);
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Box2D wakes the bodies on a fixture it destroys, but not those on geometry that moves.
void WakeTouching(b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }

// ---- registration ------------------------------------------------------------------------

Rigidbody2D* PhysicsWorld::RigidbodyFor(const Collider2D& collider) {
    // Climbs from the collider's own object. A rigidbody without a binding is passed over, so an
    // unregistered one does not hide another further up.
    for (const GameObject* go = &collider.gameObject(); go; go = go->parent())
        if (auto* rb = go->GetComponent<Rigidbody2D>(); rb && rb->binding_) return rb;
    return nullptr;
}

void PhysicsWorld::Add(Collider2D& collider) {
    Rigidbody2D* rigidbody = RigidbodyFor(collider);
    ColliderBinding& binding = collider.binding_.emplace();
    // The number only rises, so a collider enabled again ranks last. The new binding is dirty,
    // which makes the next Sync build its fixtures.
    binding.order = nextOrder_++;
    binding.rigidbody = rigidbody;
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    if (!collider.binding_) return;
    ColliderBinding& b = *collider.binding_;
    // Must run while the body still exists; for a collider on a rigidbody it also marks that
    // body's mass for recomputing.
    DropFixtures(b);
    if (b.ownBody) world_->DestroyBody(b.ownBody);
    colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &collider));
    collider.binding_.reset();
}

void PhysicsWorld::Add(Rigidbody2D& rb) {
    const Affine2 world = rb.transform().localToWorld();
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    def.position = {world.tx, world.ty};
    def.angle = world.RotationDegrees() / kDegreesPerRadian;
    // Remove stores the body's velocity in this field, so it can carry over to the body made by
    // the next Add.
    def.linearVelocity = {rb.velocity_.x, rb.velocity_.y};
    def.gravityScale = rb.gravityScale;
    def.enabled = rb.simulated;
    auto binding = std::make_unique<BodyBinding>();
    binding->body = world_->CreateBody(&def);
    binding->stamp = rb.transform().worldStamp();
    binding->world = world;
    // Read back from the body, because FollowBodies compares these values exactly.
    binding->position = FromB2(binding->body->GetPosition());
    binding->angle = binding->body->GetAngle();
    binding->type = rb.bodyType;
    binding->gravityScale = rb.gravityScale;
    binding->mass = rb.mass;
    binding->simulated = rb.simulated;
    // Must be set before the loop below, since RigidbodyFor ignores rigidbodies without a binding.
    rb.binding_ = std::move(binding);
    bodies_.push_back(&rb);

    // Colliders below it that had no nearer rigidbody move onto it.
    for (Collider2D* c : colliders_) {
        ColliderBinding& b = *c->binding_;
        if (b.rigidbody == &rb || !c->transform().IsChildOf(rb.transform())) continue;
        if (RigidbodyFor(*c) != &rb) continue;
        // DropFixtures finds the body through b.rigidbody, so it has to run before that is
        // changed.
        DropFixtures(b);
        if (b.ownBody) world_->DestroyBody(b.ownBody);
        // A collider riding a rigidbody has no body of its own; SyncCollider picks the body by
        // this rule.
        b.ownBody = nullptr;
        b.rigidbody = &rb;
        b.dirty = true;
    }
}

void PhysicsWorld::Remove(Rigidbody2D& rb) {
    if (!rb.binding_) return;
    // Taking the binding out first makes RigidbodyFor pass over rb in the loop below, while the
    // body stays reachable until it is destroyed.
    const std::unique_ptr<BodyBinding> owned = std::move(rb.binding_);
    rb.velocity_ = FromB2(owned->body->GetLinearVelocity());
    // Its colliders go back to static bodies, or onto a rigidbody further up.
    for (Collider2D* c : colliders_) {
        ColliderBinding& b = *c->binding_;
        if (b.rigidbody != &rb) continue;
        b.fixtures.clear();  // they go with the body
        b.rigidbody = RigidbodyFor(*c);
        b.dirty = true;
    }
    world_->DestroyBody(owned->body);
    bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &rb));
}

// ---- keeping up with transforms and fields -----------------------------------------------

void PhysicsWorld::Sync() {
    for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
    for (Collider2D* c : colliders_) SyncCollider(*c);
    for (Rigidbody2D* rb : bodies_)
        if (rb->binding_->massDirty) ApplyMass(*rb);
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
    BodyBinding& b = *rb.binding_;
    b2Body& body = *b.body;
    // Settings are compared with the copies in the binding, so Box2D hears only of changes.
    if (rb.bodyType != b.type) {
        b.type = rb.bodyType;
        body.SetType(ToB2(b.type));
        // SetType makes Box2D recompute the mass from the fixtures, so the wanted mass must be
        // applied again.
        b.massDirty = true;
    }
    if (rb.gravityScale != b.gravityScale) {
        b.gravityScale = rb.gravityScale;
        body.SetGravityScale(b.gravityScale);
    }
    if (rb.mass != b.mass) {
        b.mass = rb.mass;
        b.massDirty = true;
    }
    if (rb.simulated != b.simulated) {
        b.simulated = rb.simulated;
        body.SetEnabled(b.simulated);
    }
    // The stamp tells at a glance that nothing moved; a new stamp may still be the same place.
    const Transform& t = rb.transform();
    const std::uint64_t stamp = t.worldStamp();
    if (stamp == b.stamp) return;
    b.stamp = stamp;
    const Affine2& world = t.localToWorld();
    if (Same(world, b.world)) return;
    b.world = world;
    Place(body, world);
    // Recorded so that FollowBodies does not take this placement for simulated motion.
    b.position = FromB2(body.GetPosition());
    b.angle = body.GetAngle();
    // A sleeping body would otherwise stay hanging where it was put.
    body.SetAwake(true);
}

void PhysicsWorld::SyncCollider(Collider2D& collider) {
    ColliderBinding& b = *collider.binding_;
    // The vector is reused for every collider, so ShapeKey must replace its contents, not append
    // to them.
    collider.ShapeKey(key_);
    bool reshaped = b.dirty || collider.isTrigger != b.trigger;
    if (!b.key.Matches(key_)) {
        reshaped = true;
        // Stored before the outline is tried, so fields that give no valid shape are reported once
        // and not at every sync.
        b.key.Assign(key_);
        try {
            b.geometry = collider.Geometry();
        } catch (const std::invalid_argument& e) {
            spdlog::error("{}: {} has no shape: {}", collider.name(), Types::NameOf(collider),
                          e.what());
            // An empty outline yields no fixtures, yet the collider stays registered and recovers
            // once its fields change.
            b.geometry = {};
        }
    }
    b.trigger = collider.isTrigger;

    const Transform& t = collider.transform();
    const std::uint64_t stamp = t.worldStamp();
    if (!reshaped && stamp == b.stamp) return;
    b.stamp = stamp;
    const Affine2 world = t.localToWorld();
    const bool moved = !Same(world, b.world);
    if (!reshaped && !moved) return;
    b.world = world;
    b2Body* body = nullptr;
    if (b.rigidbody) {
        // SyncBody has already placed this body, so the relative matrix below is up to date.
        body = b.rigidbody->binding_->body;
    } else if (!b.ownBody) {
        b2BodyDef def;
        def.position = {world.tx, world.ty};
        def.angle = world.RotationDegrees() / kDegreesPerRadian;
        body = b.ownBody = world_->CreateBody(&def);
    } else {
        body = b.ownBody;
        if (moved) {
            WakeTouching(*body);
            Place(*body, world);
        }
    }
    // The collider's place as seen from the body: with an unrotated body at x 10 and the collider
    // at x 12, the offset is 2. The transform's scale stays in this matrix.
    const Affine2 inBody = FrameOf(body->GetTransform()).Inverse() * world;
    // When both move together the matrix differs only by rounding, and the fixtures keep their
    // contacts. The stored matrix is left alone, so slow drift adds up against the one the
    // fixtures were built with.
    if (!reshaped && Near(inBody, b.inBody)) return;
    b.inBody = inBody;
    Rebuild(collider, *body);
}

void PhysicsWorld::Rebuild(Collider2D& collider, b2Body& body) {
    ColliderBinding& b = *collider.binding_;
    DropFixtures(b);
    AddColliderFixtures(body, b.geometry, b.inBody, b.trigger, collider, b.fixtures);
    // Box2D recomputes a body's mass as fixtures come and go, which overwrites the mass set by
    // ApplyMass.
    if (b.rigidbody) b.rigidbody->binding_->massDirty = true;
    b.dirty = false;
}

void PhysicsWorld::DropFixtures(ColliderBinding& b) {
    // Also covers a collider that was never synced and may have no body yet.
    if (b.fixtures.empty()) return;
    b2Body* body = b.rigidbody ? b.rigidbody->binding_->body : b.ownBody;
    for (b2Fixture* f : b.fixtures) body->DestroyFixture(f);
    b.fixtures.clear();
    if (b.rigidbody) b.rigidbody->binding_->massDirty = true;
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    BodyBinding& b = *rb.binding_;
    // Cleared before the checks, so a mass of zero is reported when something changes and not at
    // every sync.
    b.massDirty = false;
    b2Body& body = *b.body;
    // Only dynamic bodies have mass in Box2D; a later change of type sets the flag again.
    if (body.GetType() != b2_dynamicBody) return;
    // The negated test refuses NaN as well.
    if (!(b.mass > 0)) {
        spdlog::error("{}: Rigidbody2D mass must be positive, not {}", rb.name(), b.mass);
        return;
    }
    // Box2D spreads mass by area at density 1; scale that to the wanted total.
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    // Fixtures with a total area of 4 weigh 4; a wanted mass of 2 gives a ratio of 0.5, which
    // halves the rotational inertia too.
    const float ratio = b.mass / data.mass;
    data.mass = b.mass;
    data.I *= ratio;
    body.SetMassData(&data);
}

// ---- stepping ----------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    Sync();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    FollowBodies();
}

void PhysicsWorld::FollowBodies() {
    for (Rigidbody2D* rb : bodies_) {
        BodyBinding& b = *rb->binding_;
        const Vec2 position = FromB2(b.body->GetPosition());
        const float angle = b.body->GetAngle();
        // The stored values came from the body itself, so one that did not move compares equal and
        // its transform is left untouched.
        if (position == b.position && angle == b.angle) continue;
        Transform& t = rb->transform();
        // The simulation knows only x and y, so z is kept.
        t.SetPosition({position.x, position.y, t.position().z});
        // Skipped for an unchanged angle, so converting to degrees adds no rounding to the
        // rotation.
        if (angle != b.angle) t.SetRotation(angle * kDegreesPerRadian);
        b.position = position;
        b.angle = angle;
        // Taken after both setters, so the next SyncBody returns at its stamp check unless
        // something else moves the transform.
        b.world = t.localToWorld();
        b.stamp = t.worldStamp();
    }
}

}  // namespace engine
