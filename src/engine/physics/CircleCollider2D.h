#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` centred on `offset`. Under a non-uniform scale it stays a circle,
// scaled by the larger of the two axes.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    void Reflect(Fields& f) override;

private:
    void ShapeKey(std::vector<float>& key) const override;
    ColliderGeometry Geometry() const override;
};

}  // namespace engine
