#pragma once

#include <optional>
#include <string>

// The debug hooks. Log is where caught failures go: the engine log at debug level, which a
// normal run filters out, so the player never sees them.
class TaviDebugger {
public:
    static void Log(const std::string& text);

    // `data` when it is set; otherwise the failure goes to Log and a default T comes back.
    template <class T>
    static T ValidCheck(const std::optional<T>& data) {
        if (data) return *data;
        Log("ValidCheck: the value is not set");
        return T();
    }

    // Writes into the debug label (TestTouchCount) on the main camera, when there is one.
    static void SetTestText(const std::string& text);
};
