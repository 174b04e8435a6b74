#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Driver.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTypes.h"

namespace physics_test {

inline engine::GameObject* MakeObject(const char* name, engine::Vec2 position, float degrees = 0,
                                      engine::Vec2 scale = {1, 1},
                                      engine::GameObject* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalRotation(degrees);
    go->transform().SetLocalScale({scale.x, scale.y, 1});
    return go;
}

// Names of the objects whose colliders contain `point`, in the order reported.
inline std::vector<std::string> NamesAt(engine::Vec2 point) {
    std::vector<std::string> names;
    for (auto* c : engine::Physics2D::OverlapPointAll(point)) names.push_back(c->name());
    return names;
}

inline std::string CaseName(std::string label) {
    for (char& c : label)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return label;
}

// A headless runtime with the physics classes named.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::RegisterPhysicsTypes(); }

    void RunSeconds(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i)
            runtime.Frame();
    }

    engine::testing::Driver game;
    engine::Runtime& runtime = game.runtime();
};

}  // namespace physics_test
