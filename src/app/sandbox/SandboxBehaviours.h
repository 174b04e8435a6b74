#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

// Behaviours of the engine sandbox scene: a demo of the engine's parts and the subject of
// its end-to-end tests.

// Follows touch 0 while the touch that went down on this object's collider is held.
class SandboxDrag : public engine::Behaviour {
public:
    bool dragging() const { return dragging_; }

protected:
    void Update() override;

private:
    bool dragging_ = false;
    engine::Vec3 offset_;
};

// Swaps the star's face when its animation says so.
class SandboxStar : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> face, wink;
    int winks = 0;

    void Wink();
    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;
};

// Counts whole seconds with a routine and shows them on a label.
class SandboxClock : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;
    int seconds = 0;

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Routine Tick();
};

// What the sandbox button does: a pop, and a count on its label.
class SandboxButton : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::Text> label;
    int presses = 0;

    void OnPress();
    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;
};

void RegisterSandboxTypes();
