#pragma once

namespace engine {

// The game clock. Headless runs and tests use the virtual clock, on which every frame
// lasts exactly 1/60 s; windowed play uses the real clock. During fixed steps deltaTime
// reads as the fixed-step length.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float time();
    static double timeAsDouble();
    static float fixedTime();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static bool inFixedTimeStep();

    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kVirtualFrame = 1.0f / 60.0f;
    // Fixed steps run per frame at most; a long stall drops the rest instead of spiralling.
    static constexpr int kMaxFixedStepsPerFrame = 5;
    // A longer frame counts as this long, no more than its fixed steps cover: the game clock
    // and the fixed clock then never drift apart, and a wait begun in a fixed step (its
    // deadline on the fixed clock, checked on the game clock) is never cut short.
    static constexpr float kMaxDeltaTime = kMaxFixedStepsPerFrame * kFixedDeltaTime;
};

namespace detail {
struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    double deltaTime = 0, unscaledDeltaTime = 0;
    double fixedAccumulator = 0;
    float timeScale = 1;
    int frameCount = 0;
    long fixedStepCount = 0;
    bool inFixedStep = false;
    double startRealSeconds = 0;
};
TimeState& timeState();
double RealSeconds();
}  // namespace detail

}  // namespace engine
