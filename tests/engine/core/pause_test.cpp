// The game holds while its window has lost focus or is minimised, and goes on where it was.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Driver.h"

namespace {

// Counts frames, fixed steps and passes of a routine separately, since a pause has to hold all
// three.
class Ticker : public engine::Behaviour {
public:
    int updates = 0, fixedSteps = 0, routineSteps = 0;

protected:
    void Start() override { StartCoroutine(Count()); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedSteps; }

private:
    // Counts once as soon as Start launches it, then about every 0.1 s of game time. It never ends
    // by itself.
    engine::Routine Count() {
        for (;;) {
            ++routineSteps;
            co_await engine::WaitForSeconds(0.1f);
        }
    }
};

// Queues the event as the system would, so it takes effect when a later frame reads the SDL queue
// and not inside this call.
void SendWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
}

// Pairs the event that pauses the game with the one that resumes it.
struct PauseCase {
    const char* name;
    SDL_WindowEventID away, back;
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }
class Pause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(Pause, TimeBehavioursAndRoutinesHoldThenGoOn) {
    engine::testing::Driver game;
    auto* ticker = engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    game.RunFor(0.5f);
    const float time = engine::Time::time();
    const int updates = ticker->updates, fixed = ticker->fixedSteps, steps = ticker->routineSteps;

    SendWindowEvent(GetParam().away);
    // Sixty steps would normally advance the game by a second. Here only the first may, so time
    // grows by a single virtual frame and each counter by at most one.
    game.Step(60);
    EXPECT_TRUE(game.runtime().paused());
    EXPECT_FLOAT_EQ(engine::Time::time(), time + engine::Time::kVirtualFrame)
        << "only the frame that saw the event ran";
    EXPECT_LE(ticker->updates, updates + 1);
    EXPECT_LE(ticker->fixedSteps, fixed + 1);
    EXPECT_LE(ticker->routineSteps, steps + 1);

    SendWindowEvent(GetParam().back);
    // The frame that reads the event already clears the pause, so counting starts again from here.
    game.Step(1);
    EXPECT_FALSE(game.runtime().paused());
    const int resumed = ticker->updates;
    game.RunFor(0.5f);
    // Half a second is about 30 frames and five waits of 0.1 s, so the limits of 20 and 3 leave
    // room for rounding and for where the pause fell within a wait.
    EXPECT_GT(ticker->updates, resumed + 20);
    EXPECT_GT(ticker->routineSteps, steps + 3);
}

INSTANTIATE_TEST_SUITE_P(Window, Pause,
                         ::testing::Values(PauseCase{"FocusLost", SDL_WINDOWEVENT_FOCUS_LOST,
                                                     SDL_WINDOWEVENT_FOCUS_GAINED},
                                           PauseCase{"Minimised", SDL_WINDOWEVENT_MINIMIZED,
                                                     SDL_WINDOWEVENT_RESTORED}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
