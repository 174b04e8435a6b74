/*
 * Runs a Runtime by hand for tests, with frames advancing only when a method here asks for them.
 * Input is put on SDL's event queue: the Finger methods and CancelTouches only queue it, so a Step
 * must follow, while Tap, Drag, Hold and PressBack run their own frames. Lookups throw with the
 * missing name instead of returning null, which ends a test where the object was expected.
 */
#include "engine/testing/Driver.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Application.h"

namespace engine::testing {

RuntimeOptions Driver::Headless() {
    static int count = 0;
    RuntimeOptions o;
    o.headless = true;
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for drivers within one: process 4711 gets icecream-test-4711-1, then icecream-test-4711-2.
    o.dataDir = std::filesystem::temp_directory_path() /
                ("icecream-test-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    return o;
}

Driver::Driver(RuntimeOptions options) {
    Application::MarkTestRun();
    // Only a folder whose name starts with this prefix is remembered for deletion, so a data
    // folder the test chose itself is kept. It must be read before options is moved from below.
    if (options.dataDir.filename().string().rfind("icecream-test-", 0) == 0)
        ownDataDir_ = options.dataDir;
    runtime_ = std::make_unique<Runtime>(std::move(options));
}

Driver::~Driver() {
    // The runtime goes first, so that it is not still using the folder when that is deleted.
    runtime_.reset();
    if (!ownDataDir_.empty()) std::filesystem::remove_all(ownDataDir_);
}

void Driver::LoadScene(const std::string& name) { runtime_->LoadSceneNow(name); }
void Driver::LoadSceneFile(const std::filesystem::path& file) { runtime_->LoadSceneFileNow(file); }

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->Frame();
}

void Driver::RunFor(float seconds) {
    // The small allowance absorbs rounding: if 30 frames bring the clock to 0.4999999 of a wanted
    // 0.5 seconds, the loop stops instead of running a 31st.
    const double end = Time::timeAsDouble() + seconds - 1e-6;
    while (Time::timeAsDouble() < end) runtime_->Frame();
}

bool Driver::RunUntil(const std::function<bool()>& done, float limitSeconds) {
    const double end = Time::timeAsDouble() + limitSeconds;
    while (!done()) {
        // The condition is tested before the limit, so one that comes true on the last frame still
        // counts, and a limit of 0 tests once without running a frame.
        if (Time::timeAsDouble() >= end) return false;
        runtime_->Frame();
    }
    return true;
}

void Driver::PushFinger(Uint32 type, Vec2 screen, int finger) {
    const auto& r = runtime_->render();
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = screen.x / r.width();
    // SDL wants fractions of the window with y going down, while screen points go up: y = 180 in a
    // height of 720 becomes 0.75.
    e.tfinger.y = 1.0f - screen.y / r.height();
    e.tfinger.pressure = 1;
    SDL_PushEvent(&e);
}

void Driver::FingerDown(Vec2 screen, int finger) { PushFinger(SDL_FINGERDOWN, screen, finger); }
void Driver::FingerMove(Vec2 screen, int finger) { PushFinger(SDL_FINGERMOTION, screen, finger); }
void Driver::FingerUp(Vec2 screen, int finger) { PushFinger(SDL_FINGERUP, screen, finger); }

void Driver::CancelTouches() {
    // The window loses focus and has it back in the same frame: the touches are cancelled,
    // and the game, paused while it has no focus, goes on.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
}

void Driver::Tap(Vec2 screen) {
    FingerDown(screen);
    // A frame between press and release lets the game see the finger down before it lifts.
    Step();
    FingerUp(screen);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    FingerDown(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // Over 4 frames from x = 0 to 100 the finger visits 25, 50, 75 and 100, so the last move
        // lands exactly on `to`. Without the cast the integer division would give 0 until the end.
        FingerMove(Vec2::Lerp(from, to, static_cast<float>(i) / frames));
        Step();
    }
    FingerUp(to);
    Step();
}

void Driver::Hold(Vec2 screen, float seconds) {
    FingerDown(screen);
    RunFor(seconds);
    FingerUp(screen);
    Step();
}

void Driver::PressBack() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
    Step();
}

Vec2 Driver::ScreenPointOf(const std::string& objectName) {
    const Camera* camera = Camera::main();
    if (!camera) throw std::runtime_error("the scene has no main camera");
    return camera->WorldToScreenPoint(Find(objectName).transform().position()).xy();
}

void Driver::Screenshot(const std::filesystem::path& file) {
    runtime_->render().RequestScreenshot(file);
    // The line above only asks for the picture; a frame has to run for it to be taken.
    Step();
}

GameObject& Driver::Find(const std::string& name) {
    if (GameObject* go = GameObject::Find(name)) return *go;
    throw std::runtime_error("no active object named '" + name + "'");
}

GameObject& Driver::FindWithTag(const std::string& tag) {
    if (GameObject* go = GameObject::FindWithTag(tag)) return *go;
    throw std::runtime_error("no active object tagged '" + tag + "'");
}

std::filesystem::path FixturesFolder() {
    const char* dir = std::getenv("ICECREAM_TEST_FIXTURES");
    // The environment variable wins when set, even if empty; otherwise the path is built from the
    // default assets folder fixed at compile time.
    return dir ? dir : ICECREAM_DEFAULT_ASSETS "/../tests/fixtures";
}

}  // namespace engine::testing
