#pragma once

#include <SDL_video.h>

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Runtime;

// The few services whose form depends on where the game runs: the Linux desktop or a browser
// page. Each has one implementation per platform, chosen by the build.
namespace platform {

// Whether a window can be opened: on the desktop an X11 or Wayland display must be set.
bool DisplayAvailable();

// Calls `frame` once a displayed frame until it returns false, then returns (or, in a page,
// ends the program with) what `finish` returns. A page cannot block: there the loop is a
// callback of the browser's animation frames, and this call does not return.
int RunMainLoop(const std::function<bool()>& frame, const std::function<int()>& finish);

// Hooks the page's own events to the runtime once its window exists (hidden page, the back
// gesture, the first touch unlocking sound). Nothing on the desktop, whose window events
// carry all of it.
void Attach(Runtime& runtime);

// Whether the content scene `name` needs is at hand. A page fetches each scene's packages on
// the first ask and answers false until they are in; the desktop has all its content on disk.
bool SceneContentReady(const std::string& name);

// A scene was left or pictures were freed: freed blocks among those that stay keep their pages
// in the heap, which what comes next only partly reuses, until the allocator is asked to give
// them back. The desktop's glibc does so; a page's memory never shrinks.
void ReturnFreedMemory();

// The data folder changed (the settings were written): a page copies it to lasting storage.
void DataWritten();

// Renames `from` to `to` unless `to` exists. False with errno set when it did not (EEXIST
// when `to` is there).
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// The window system's id of `window`, for a web view's window to sit on (0 when none).
unsigned long NativeWindowId(SDL_Window* window);

}  // namespace platform
}  // namespace engine
