#pragma once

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
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    float rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(float worldDegrees);
    void Translate(Vec3 delta) { localPosition_ = localPosition_ + delta; }
    void Rotate(float degrees) { localRotation_ += degrees; }

    Affine2 LocalMatrix() const;
    Affine2 localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const;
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
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
