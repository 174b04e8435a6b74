#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, z rotation (degrees) and scale, local to the parent. The hierarchy itself is
// held by the game objects; the transform is its view.
class Transform final : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) {
        if (SameBits(p, localPosition_)) return;
        localPosition_ = p;
        LocalChanged();
    }
    void SetLocalRotation(float degrees) {
        if (std::bit_cast<std::uint32_t>(degrees) == std::bit_cast<std::uint32_t>(localRotation_))
            return;
        localRotation_ = degrees;
        LocalChanged();
    }
    void SetLocalScale(Vec3 s) {
        if (SameBits(s, localScale_)) return;
        localScale_ = s;
        LocalChanged();
    }

    Vec3 position() const;
    float rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(float worldDegrees);
    void Translate(Vec3 delta) { SetLocalPosition(localPosition_ + delta); }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    Affine2 LocalMatrix() const;
    const Affine2& localToWorld() const;
    // Changes whenever the world matrix or depth may have changed (this object's values, a
    // parent's, or the parent itself); the same stamp means the same place in the world.
    std::uint64_t worldStamp() const;
    // Called by the hierarchy whenever this object's parent is set.
    void ParentChanged(Transform* parent) {
        parent_ = parent;
        worldStamp_ = 0;
    }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (null: to the scene root). With worldPositionStays the
    // object keeps its place in the world; otherwise it keeps its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by path of child names ("Arm/Hand"), or null.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& ancestor) const;

    void Reflect(Fields& f) override;

private:
    // Writing an equal value (bit for bit, so -0 and NaN are kept as written) changes nothing.
    static bool SameBits(Vec3 a, Vec3 b) {
        return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
               std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
               std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
    }
    void LocalChanged() { localValid_ = false; }
    // Brings the cached world matrix up to date with this object's values and its parents'.
    void Refresh() const;

    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};

    // Most objects stay put from frame to frame while physics, drawing and game code ask for
    // their world place many times a frame: the matrices are kept until something changes.
    // A parent's stamp changes whenever its world does, so a child compares the stamp it last
    // built on instead of being told. Stamps are unique across transforms, so a new parent
    // never passes for the old one.
    Transform* parent_ = nullptr;
    mutable bool localValid_ = false;
    mutable Affine2 local_;
    mutable Affine2 world_;
    mutable float worldZ_ = 0;
    mutable std::uint64_t worldStamp_ = 0;  // 0: to be computed
    mutable std::uint64_t seenParentStamp_ = 0;
};

}  // namespace engine
