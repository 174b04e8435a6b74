#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "effects/EffectTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "engine/testing/Driver.h"
#include "framework/TaviSingleton.h"
#include "objects/ObjectManager.h"

// Drives the object registry as the play phase does, and counts fixed steps.
struct RegistryPump : engine::Behaviour {
    int fixedSteps = 0;

protected:
    void Update() override {
        if (auto* m = TaviSingleton::FindInstance<ObjectManager>()) m->PassiveUpdate();
    }
    void FixedUpdate() override {
        ++fixedSteps;
        if (auto* m = TaviSingleton::FindInstance<ObjectManager>()) m->PassiveFixedUpdate();
    }
};

// A headless runtime with an object manager pumped each frame and fixed step.
class EffectsTest : public ::testing::Test {
protected:
    engine::testing::Driver game;
    RegistryPump* pump = nullptr;

    EffectsTest() {
        RegisterEffectTypes();
        engine::Random::InitState(7);
        auto* registry = engine::GameObject::Create("ObjectManager");
        registry->AddComponent<ObjectManager>();
        pump = registry->AddComponent<RegistryPump>();
    }

    static engine::GameObject& Object(const std::string& name, engine::Vec3 position = {}) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition(position);
        return *go;
    }

    // New effects join the registry at the next frame's update; this frame's fixed step
    // runs before that, so counting starts after it.
    void Register() { game.Step(); }

    // Runs frames until `steps` more fixed steps of 0.02 s have run.
    void FixedSteps(int steps) {
        const int until = pump->fixedSteps + steps;
        while (pump->fixedSteps < until) game.Step();
    }

    // Runs fixed steps until `done` holds; the count, or -1 after `limit` steps.
    template <class Done>
    int StepsUntil(Done done, int limit = 500) {
        for (int i = 1; i <= limit; ++i) {
            FixedSteps(1);
            if (done()) return i;
        }
        return -1;
    }

    // A sprite with no picture behind it: enough to tell sprites apart.
    static std::shared_ptr<engine::Sprite> TestSprite(const std::string& name) {
        auto texture = std::make_shared<engine::Texture>(name, engine::TextureHandle{}, 1, 1);
        return std::make_shared<engine::Sprite>(name, name, texture, SDL_Rect{0, 0, 1, 1},
                                                engine::Vec2{0.5f, 0.5f}, 100.0f);
    }
};

// Counts the calls of a callback list's handler.
struct Counter {
    int calls = 0;
    auto Handler() {
        return [this] { ++calls; };
    }
};
