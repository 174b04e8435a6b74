#pragma once

#include "engine/core/Math.h"

namespace engine {

// Unity's SleepTimeout values; any other value is a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The game window as the game sees it, in screen pixels.
class Screen {
public:
    static int width();
    static int height();
    // The part of the screen clear of notches and bars; on the desktop the whole window.
    // Origin at the bottom left, as in Unity.
    static Rect safeArea();

    static int sleepTimeout();
    // NeverSleep keeps the screen saver off; anything else leaves it to the system.
    // Takes effect once SDL video is up, so the runtime sets it again after starting SDL.
    static void setSleepTimeout(int value);

    // Engine-internal: the runtime reports the window size when it is created or resized.
    static void SetSize(int width, int height);
};

}  // namespace engine
