/*
 * Keeps the window size and the sleep setting in file-level variables; the size reads 0 by 0 until
 * SetSize is first called.
 */
#include "engine/services/Screen.h"

#include <SDL_video.h>

namespace engine {
namespace {

int screenWidth = 0;
int screenHeight = 0;
int currentSleepTimeout = SleepTimeout::SystemSetting;

}  // namespace

int Screen::width() { return screenWidth; }

int Screen::height() { return screenHeight; }

Rect Screen::safeArea() {
    return {0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
}

int Screen::sleepTimeout() { return currentSleepTimeout; }

void Screen::setSleepTimeout(int value) {
    currentSleepTimeout = value;
    // A number of seconds is stored and read back, but acts on the screen saver just as
    // SystemSetting does.
    if (value == SleepTimeout::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Screen::SetSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}

}  // namespace engine
