/*
 * Implements the platform services for the Linux desktop with SDL, glibc and the environment. The
 * main loop blocks here, and the hooks that have nothing to do on a desktop are empty.
 */
#include <SDL_syswm.h>
#include <fcntl.h>
#include <malloc.h>
#include <stdio.h>

#include <cstdlib>

#include "engine/services/Platform.h"

namespace engine::platform {

bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset.
    return (x11 && *x11) || (wayland && *wayland);
}

int RunMainLoop(const std::function<bool()>& frame, const std::function<int()>& finish) {
    while (frame()) {
    }
    return finish();
}

void Attach(Runtime&) {}

bool SceneContentReady(const std::string&) { return true; }

void ReturnFreedMemory() { malloc_trim(0); }

// The settings file is written atomically in place: nothing more to do.
void DataWritten() {}

bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The kernel checks and renames in one step, so no other process can create the target in
    // between.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

unsigned long NativeWindowId(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL needs the caller's version filled in before it will write the structure.
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return static_cast<unsigned long>(info.info.x11.window);
    // Under Wayland there is no X11 id, so the result is 0 there too.
    return 0;
}

}  // namespace engine::platform
