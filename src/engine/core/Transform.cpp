/*
 * Works out an object's place in the world from its local values and its ancestors', and turns
 * world values back into local ones. World matrix and depth are built on demand by Refresh and
 * cached, while rotation and scale are computed afresh by walking up the parents. The world
 * setters convert through the parent and then store through the local setters. Child order belongs
 * to the game objects and the scene, so reparenting and reordering both end in SetParentObject.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Shared by all transforms and raised before use, so 0 is never handed out and can mean "to be
// computed" or "no parent". Const getters advance it without a lock, so transforms must be read
// from one thread at a time.
std::uint64_t lastStamp = 0;
}  // namespace

Affine2 Transform::LocalMatrix() const {
    if (!localValid_) {
        local_ = Affine2::TRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
        localValid_ = true;
    }
    return local_;
}

void Transform::Refresh() const {
    const Transform* p = parent_;
    std::uint64_t parentStamp = 0;
    if (p) {
        // Ancestors are brought up to date first, from the root down; reading the parent's stamp
        // before this could match an outdated world.
        p->Refresh();
        parentStamp = p->worldStamp_;
    }
    if (worldStamp_ != 0 && localValid_ && parentStamp == seenParentStamp_) return;
    const Affine2 local = LocalMatrix();
    if (p) {
        world_ = p->world_ * local;
        worldZ_ = p->worldZ_ + localPosition_.z;
    } else {
        world_ = local;
        worldZ_ = localPosition_.z;
    }
    seenParentStamp_ = parentStamp;
    worldStamp_ = ++lastStamp;
}

const Affine2& Transform::localToWorld() const {
    Refresh();
    return world_;
}

std::uint64_t Transform::worldStamp() const {
    Refresh();
    return worldStamp_;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    Refresh();
    return {world_.tx, world_.ty, worldZ_};
}

// Angles are summed without wrapping: a parent at 300 and a local 90 read as 390.
float Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() + localRotation_ : localRotation_;
}

// Multiplies axis by axis and ignores rotation between levels. A child turned 90 degrees under a
// parent scaled (2, 1) reads x = 2, though its x axis lies along the parent's unstretched y.
Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale_;
    const Vec3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    // Under an unrotated parent at (10, 0) with scale 2, world (14, 6) becomes local (2, 3). Depth
    // is only offset, never scaled.
    const Vec2 xy = p->localToWorld().Inverse().Apply(world.xy());
    SetLocalPosition({xy.x, xy.y, world.z - p->position().z});
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    SetLocalRotation(p ? worldDegrees - p->rotation() : worldDegrees);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Affine2& world = localToWorld();
    const Vec2 xy = world.Apply(local.xy());
    return {xy.x, xy.y, position().z + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec2 xy = localToWorld().Inverse().Apply(world.xy());
    return {xy.x, xy.y, world.z - position().z};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // Read before relinking, because afterwards these getters would go through the new parent.
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    gameObject().SetParentObject(newParent ? &newParent->gameObject() : nullptr);
    if (!worldPositionStays) return;
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
    // World scale 3 under a parent scale of 2 gives local 1.5; a parent axis of 0 gives 0 instead
    // of a division by zero.
    SetLocalScale({ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0,
                   ps.z ? worldScale.z / ps.z : 0});
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[index]->transform();
}

// Takes the first child with a matching name at each level and doesn't go back to try a namesake.
// An empty path gives this transform, and a trailing slash is ignored, so "Arm/" finds "Arm".
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : at->gameObject().children())
            if (child->name() == part) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    const GameObject& self = gameObject();
    const auto& siblings = self.parent() ? self.parent()->children() : self.scene().roots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &self) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    self.SetParentObject(self.parent(), index);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(-1); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

void Transform::Reflect(Fields& f) {
    f("position", localPosition_);
    f("rotation", localRotation_);
    f("scale", localScale_);
    LocalChanged();  // the visitor may have written them
}

}  // namespace engine
