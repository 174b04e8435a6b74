/*
 * Answers clock queries from one shared TimeState, which these getters read and only SetTimeScale
 * here writes. During a fixed step, time reads the fixed clock instead of the frame clock.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

namespace detail {
TimeState& timeState() {
    static TimeState state;
    return state;
}
double RealSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace detail

using detail::timeState;

float Time::deltaTime() {
    const auto& s = timeState();
    return s.inFixedStep ? kFixedDeltaTime * s.timeScale : static_cast<float>(s.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(timeState().unscaledDeltaTime); }
float Time::time() {
    const auto& s = timeState();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
// Past 131072 s a float moves in steps of 1/64 s, close to a whole virtual frame; the double keeps
// short intervals exact enough to compare.
double Time::timeAsDouble() {
    const auto& s = timeState();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::fixedTime() { return static_cast<float>(timeState().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(timeState().unscaledTime); }
float Time::realtimeSinceStartup() {
    // Subtracted as doubles before narrowing, since the steady clock's own count may be large.
    return static_cast<float>(detail::RealSeconds() - timeState().startRealSeconds);
}
int Time::frameCount() { return timeState().frameCount; }
float Time::timeScale() { return timeState().timeScale; }
void Time::SetTimeScale(float scale) { timeState().timeScale = scale < 0 ? 0 : scale; }
bool Time::inFixedTimeStep() { return timeState().inFixedStep; }

}  // namespace engine
