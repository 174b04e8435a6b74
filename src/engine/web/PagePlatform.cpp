// The platform services in a browser page (the shell page, web/index.html, mounts the data
// folder's lasting storage before the program starts).
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/services/Application.h"
#include "engine/services/Platform.h"

namespace engine::platform {
namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

void RunFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    const int status = loop->finish();
    std::printf("icecream: exit status %d\n", status);
    std::fflush(stdout);
    EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, status);
}

// A hidden page gets no animation frames, so the runtime hears of it only when it is back:
// pause at once from the event itself, and save the data folder while the tab may still close.
int OnWindowEvent(void*, SDL_Event* e) {
    if (e->type != SDL_WINDOWEVENT || !Runtime::Exists()) return 1;
    if (e->window.event == SDL_WINDOWEVENT_HIDDEN) {
        Runtime::Current().SetPaused(true);
        DataWritten();
    } else if (e->window.event == SDL_WINDOWEVENT_SHOWN) {
        Runtime::Current().SetPaused(false);
    }
    return 1;
}

// Links out open in a new tab that cannot reach back into the game's page.
bool OpenInNewTab(const std::string& address) {
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, address.c_str());
    spdlog::info("open url {} in a new tab", address);
    return true;
}

}  // namespace

bool DisplayAvailable() { return true; }

int RunMainLoop(const std::function<bool()>& frame, const std::function<int()>& finish) {
    static Loop loop;
    loop = {frame, finish};
    // Does not return: main's objects stay alive while the page calls RunFrame.
    emscripten_set_main_loop_arg(RunFrame, &loop, 0, 1);
    return 0;
}

void Attach(Runtime&) {
    SDL_AddEventWatch(OnWindowEvent, nullptr);
    Application::SetUrlOpener(OpenInNewTab);
    // The device's back gesture walks the page's history: keep one entry of our own ahead of
    // it, and turn each step back into the back key. Sound starts only after a gesture; Chrome
    // does not count touchstart as one, so touchend and pointerup resume it too.
    EM_ASM({
        history.pushState({icecream : true}, "");
        window.addEventListener("popstate", function() {
            history.pushState({icecream : true}, "");
            Module.ccall("icecream_back_gesture", null, [], []);
        });
        const resume = function() {
            const context = Module.SDL2 && Module.SDL2.audioContext;
            if (context && context.state === "suspended") context.resume();
        };
        for (const type of["touchend", "pointerup", "keydown", "mousedown"])
            window.addEventListener(type, resume, {capture : true, passive : true});
    });
}

// The page's content loader (web/content.js) fetches the scene's packages into /assets.
bool SceneContentReady(const std::string& name) {
    return EM_ASM_INT({ return Module.icecreamContent.ready(UTF8ToString($0)) ? 1 : 0; },
                      name.c_str()) != 0;
}

void ReturnFreedMemory() {}

void DataWritten() {
    // One copy at a time; a write during a copy is copied again once it ends.
    EM_ASM({
        const data = Module.icecreamData || (Module.icecreamData = {busy : false, again : false});
        if (data.busy) {
            data.again = true;
            return;
        }
        const copy = function() {
            data.busy = true;
            data.again = false;
            FS.syncfs(false, function(error) {
                if (error) console.error("icecream: cannot save the data folder: " + error);
                data.busy = false;
                if (data.again) copy();
            });
        };
        copy();
    });
}

// One program in one page uses the file system: nothing can come between the look and the
// rename.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

unsigned long NativeWindowId(SDL_Window*) { return 0; }

}  // namespace engine::platform

// The back gesture, called from the page: the back key pressed and released.
extern "C" EMSCRIPTEN_KEEPALIVE void icecream_back_gesture() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}
