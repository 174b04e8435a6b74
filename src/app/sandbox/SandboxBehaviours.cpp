/*
 * Four small behaviours and the call that registers them by name. The drag keeps its state between
 * frames: a touch beginning on the object's collider records an offset, and later frames reuse it
 * until the touch ends. The star and the button change only when their named methods, Wink and
 * OnPress, are called, while the clock drives itself from a routine begun in Start.
 */
#include "app/sandbox/SandboxBehaviours.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Types.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

void SandboxDrag::Update() {
    if (Input::touchCount() == 0) {
        // With no touches there is no phase to read, so a drag whose end was never seen is dropped
        // here.
        dragging_ = false;
        return;
    }
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Touch touch = Input::GetTouch(0);
    Vec3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    // Taking the object's own depth makes offset_.z zero, so dragging never changes z.
    world.z = transform().position().z;
    if (touch.phase == TouchPhase::Began) {
        for (const Collider2D* hit : Physics2D::OverlapPointAll(world.xy()))
            if (&hit->gameObject() == &gameObject()) {
                dragging_ = true;
                // Keeps the grabbed point under the finger: an object at x 2 touched at x 1.5
                // stores 0.5, and a move to x 3 puts it at 3.5.
                offset_ = transform().position() - world;
            }
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        dragging_ = false;
    } else if (dragging_) {
        transform().SetPosition(world + offset_);
    }
}

void SandboxStar::Wink() {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer) return;
    // Any sprite other than wink, not just face, turns to wink first.
    renderer->sprite = renderer->sprite == wink ? face : wink;
    ++winks;
}

void SandboxStar::Reflect(Fields& f) {
    f("face", face);
    f("wink", wink);
}

void SandboxStar::Methods(MethodTable& m) { m("Wink", &SandboxStar::Wink); }

void SandboxClock::Reflect(Fields& f) { f("label", label); }

void SandboxClock::Start() { StartCoroutine(Tick()); }

Routine SandboxClock::Tick() {
    for (;;) {
        co_await WaitForSeconds(1);
        ++seconds;
        if (label) label->text = std::to_string(seconds) + "초";
    }
}

void SandboxButton::OnPress() {
    ++presses;
    if (sound) sound->PlayOneShot(sound->clip);
    if (label) label->text = "눌렀어요 " + std::to_string(presses) + "번!";
}

void SandboxButton::Reflect(Fields& f) {
    f("sound", sound);
    f("label", label);
}

void SandboxButton::Methods(MethodTable& m) { m("OnPress", &SandboxButton::OnPress); }

void RegisterSandboxTypes() {
    Types::Register<SandboxDrag>("SandboxDrag");
    Types::Register<SandboxStar>("SandboxStar");
    Types::Register<SandboxClock>("SandboxClock");
    Types::Register<SandboxButton>("SandboxButton");
}
