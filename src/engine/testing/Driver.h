#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine::testing {

// Runs a real headless runtime in-process for tests and plays it the way a player does:
// touches at screen points (pixels, origin bottom-left), the back key, frames on the
// virtual clock (1/60 s each).
class Driver {
public:
    explicit Driver(RuntimeOptions options = Headless());
    ~Driver();
    // Headless, with a fresh data folder that the driver removes when it ends.
    static RuntimeOptions Headless();

    Runtime& runtime() { return *runtime_; }

    // A scene of the assets by name, or a scene file anywhere (fixtures).
    void LoadScene(const std::string& name);
    void LoadSceneFile(const std::filesystem::path& file);

    void Step(int frames = 1);
    void RunFor(float seconds);
    // Steps until `done` holds (true) or `limitSeconds` pass (false).
    bool RunUntil(const std::function<bool()>& done, float limitSeconds);

    // Finger down, then up in the next frame.
    void Tap(Vec2 screen);
    // Finger down at `from`, moves evenly to `to` over `frames` frames, then up.
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Hold(Vec2 screen, float seconds);
    void PressBack();
    // Raw touch events, for tests of the phases themselves; each takes effect next frame.
    void FingerDown(Vec2 screen, int finger = 0);
    void FingerMove(Vec2 screen, int finger = 0);
    void FingerUp(Vec2 screen, int finger = 0);
    // The window loses focus for a moment: every touch down is cancelled, next frame.
    void CancelTouches();

    // Where an object's position is on the screen, through the main camera.
    Vec2 ScreenPointOf(const std::string& objectName);
    void Screenshot(const std::filesystem::path& file);

    // Active objects by name or tag; throws when there is none.
    GameObject& Find(const std::string& name);
    GameObject& FindWithTag(const std::string& tag);
    template <class T>
    T& Find(const std::string& name) {
        T* c = Find(name).GetComponent<T>();
        if (!c) throw std::runtime_error("object '" + name + "' has no such component");
        return *c;
    }

private:
    void PushFinger(Uint32 type, Vec2 screen, int finger);
    std::unique_ptr<Runtime> runtime_;
    std::filesystem::path ownDataDir_;
};

// The folder of test fixtures (tests/fixtures).
std::filesystem::path FixturesFolder();

}  // namespace engine::testing
