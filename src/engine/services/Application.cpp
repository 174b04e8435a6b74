/*
 * Opens web addresses, keeps the process-wide quit and failure state, and describes the machine it
 * runs on. An address passes the web check first and then goes to the current opener, which is the
 * desktop one unless replaced. Quit and Fail only set state that a main loop can poll through
 * QuitRequested; neither stops anything itself. The system facts are read afresh on each call,
 * with fixed fallbacks for the device and system names.
 */
#include "engine/services/Application.h"

#include <sys/utsname.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <utility>

#include <SDL_locale.h>
#include <SDL_misc.h>
#include <spdlog/spdlog.h>

#include "engine/services/OsRelease.h"
#include "engine/services/WebAddress.h"

namespace engine {
namespace {

// Atomic, so these two flags may be set or read from any thread, unlike the reason string below.
std::atomic<bool> quitRequested{false};
std::atomic<bool> testRun{false};
std::string failureReason;  // main thread only

// On Linux SDL execs xdg-open with the address as one argument; no shell sees it.
bool OpenWithDesktop(const std::string& address) {
    // The check sits in the desktop opener, so an opener set through SetUrlOpener still runs
    // during a test run.
    if (testRun) {
        spdlog::warn("Application.OpenURL: refused: a test run never opens the browser");
        return false;
    }
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    spdlog::warn("Application.OpenURL: could not open {}: {}", address, SDL_GetError());
    return false;
}

// Returns a reference to the one stored opener, so SetUrlOpener can assign through it; it is built
// on first use.
Application::UrlOpener& CurrentOpener() {
    static Application::UrlOpener opener = OpenWithDesktop;
    return opener;
}

// A refused address may hold line breaks or escapes; keep the log one line per entry.
std::string Printable(std::string_view text) {
    std::string out;
    // Unsigned, so bytes of 0x80 and above do not turn negative and count as control characters;
    // UTF-8 text passes unchanged.
    for (const unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            // Room for four characters and the closing NUL: a line feed becomes \x0a.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string FirstLineOf(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    // A file that cannot be opened leaves the line empty, so this finds nothing and the result is
    // empty, as for a blank line.
    const auto end = line.find_last_not_of(" \t\r");
    return end == std::string::npos ? std::string{} : line.substr(0, end + 1);
}

std::string PreferredLocale() {
    std::string locale;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Only the first, most preferred entry counts: language "pt" with country "BR" gives
        // "pt_BR", and without a country just "pt".
        if (locales[0].language != nullptr) {
            locale = locales[0].language;
            if (locales[0].country != nullptr) locale += std::string("_") + locales[0].country;
        }
        // SDL returns the list as a single allocation, so one free releases the strings too; they
        // are copied before this.
        SDL_free(locales);
    }
    if (!locale.empty()) return locale;
    // SDL reads LANG and LANGUAGE only; the POSIX variables still count when those are unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        spdlog::warn("Application.OpenURL: refused \"{}\": only http and https addresses open",
                     Printable(url));
        return false;
    }
    return CurrentOpener()(url);
}

void Application::SetUrlOpener(UrlOpener opener) {
    CurrentOpener() = opener ? std::move(opener) : UrlOpener(OpenWithDesktop);
}

void Application::MarkTestRun() { testRun = true; }

bool Application::IsTestRun() { return testRun; }

void Application::Quit() { quitRequested = true; }

bool Application::QuitRequested() { return quitRequested; }

void Application::Fail(const std::string& reason) {
    spdlog::error("{}", reason);
    // Later failures are logged but do not replace the first reason, which is likelier to be the
    // cause.
    if (failureReason.empty()) failureReason = reason;
    quitRequested = true;
}

const std::string& Application::failure() { return failureReason; }

// Leaves the test-run mark alone, as that lasts for the whole process.
void Application::ResetQuit() {
    quitRequested = false;
    failureReason.clear();
}

// The engine is built for the Linux desktop only (it reads uname, /sys and os-release).
RuntimePlatform Application::platform() { return RuntimePlatform::LinuxPlayer; }

SystemLanguage Application::systemLanguage() { return LanguageFromLocale(PreferredLocale()); }

std::string Application::deviceModel() {
    std::string model = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    return model.empty() ? "PC" : model;
}

std::string Application::operatingSystem() {
    std::string text;
    utsname names{};
    if (uname(&names) == 0) text = std::string(names.sysname) + " " + names.release;
    std::ifstream osRelease("/etc/os-release");
    // The os-release standard names this second path as the fallback when the one in /etc is
    // missing.
    if (!osRelease) osRelease.open("/usr/lib/os-release");
    const std::string pretty = PrettyNameFromOsRelease(osRelease);
    // Joins what was found, for example "Linux 6.1.0" and "Debian GNU/Linux 12" with a space;
    // either part may be missing.
    if (!pretty.empty()) text += (text.empty() ? "" : " ") + pretty;
    return text.empty() ? "Unknown" : text;
}

}  // namespace engine
