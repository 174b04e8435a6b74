#pragma once

#include <functional>
#include <string>

#include "engine/services/RuntimePlatform.h"
#include "engine/services/SystemLanguage.h"

namespace engine {

// Facts about the running program and the few things it may ask of the desktop.
class Application {
public:
    using UrlOpener = std::function<bool(const std::string& address)>;

    // Opens an http or https address in the user's browser; refuses (and logs) anything
    // else. Returns whether the opener accepted it.
    static bool OpenURL(const std::string& url);
    // Replaces the desktop opener (headless runs and tests); an empty one restores it.
    static void SetUrlOpener(UrlOpener opener);

    static void Quit();
    static bool QuitRequested();
    // The runtime clears the request when it starts a run.
    static void ResetQuit();

    static RuntimePlatform platform();
    static SystemLanguage systemLanguage();
    static std::string deviceModel();
    static std::string operatingSystem();
};

}  // namespace engine
