#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/Driver.h"
#include "framework/ObjectAPI.h"
#include "framework/TaviSingleton.h"
#include "input/InputManager.h"
#include "input/InputTypes.h"
#include "objects/ObjectBase.h"
#include "objects/ObjectManager.h"
#include "objects/ObjectTypes.h"

namespace play_test {

// What the play phase does each frame and fixed step: input first, then the objects.
class PlayDriver : public engine::Behaviour {
protected:
    void Update() override {
        if (auto* input = TaviSingleton::FindInstance<InputManager>()) input->PassiveUpdate();
        if (auto* objects = TaviSingleton::FindInstance<ObjectManager>()) objects->PassiveUpdate();
    }
    void FixedUpdate() override {
        if (auto* input = TaviSingleton::FindInstance<InputManager>()) input->PassiveFixedUpdate();
        if (auto* objects = TaviSingleton::FindInstance<ObjectManager>())
            objects->PassiveFixedUpdate();
    }
};

struct Calls {
    int update = 0, begin = 0, play = 0, end = 0;
};

// Counts what the registry and input call on it.
template <class Base>
class Probe : public Base {
public:
    Calls calls;
    void PassiveUpdate() override { ++calls.update; }
    void InteractionBegin() override {
        ++calls.begin;
        Base::InteractionBegin();
    }
    void InteractionPlay() override { ++calls.play; }
    void InteractionEnd() override {
        ++calls.end;
        Base::InteractionEnd();
    }
};
using TapProbe = Probe<TouchObjectBase>;
using DragProbe = Probe<DragDropObjectBase>;

// A headless runtime with a main camera (72 screen pixels per world unit at 1280x720) and the
// object and input managers driven as in the play phase. The global list starts empty.
class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterObjectTypes();
        RegisterInputTypes();
        TaviAPI::ObjectAPI::GetTaviObjectList().clear();
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        auto* managers = engine::GameObject::Create("Managers");
        objects = managers->AddComponent<ObjectManager>();
        input = managers->AddComponent<InputManager>();
        managers->AddComponent<PlayDriver>();
    }

    // An object with a unit box collider at a world point.
    static engine::GameObject* MakeAt(const std::string& name, engine::Vec2 world,
                                      const char* layer = "Default") {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition(world);
        go->SetLayer(engine::NameToLayer(layer));
        go->AddComponent<engine::BoxCollider2D>();
        return go;
    }

    engine::testing::Driver game;
    ObjectManager* objects = nullptr;
    InputManager* input = nullptr;
};

}  // namespace play_test
