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
    // From now on, for the rest of the process, the desktop opener refuses every address:
    // tests and fuzzers call it so that no browser ever starts from them. One way only.
    static void MarkTestRun();
    static bool IsTestRun();

    static void Quit();
    static bool QuitRequested();
    // Quits because the game cannot go on: logs `reason` as an error and keeps it for the
    // program to report (and to exit with a failure status).
    static void Fail(const std::string& reason);
    // The first reason given to Fail since the last reset; empty when none.
    static const std::string& failure();
    // The runtime clears the request and any failure when it starts a run.
    static void ResetQuit();

    static RuntimePlatform platform();
    static SystemLanguage systemLanguage();
    static std::string deviceModel();
    static std::string operatingSystem();
};

}  // namespace engine
