#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on `offset`.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    void Reflect(Fields& f) override;

private:
    void ShapeKey(std::vector<float>& key) const override;
    ColliderGeometry Geometry() const override;
};

}  // namespace engine
