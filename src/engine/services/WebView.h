#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

// A web page over the game: a borderless, transparent window kept exactly over the game
// window (less the margins), moved and sized with it. The page posts text to
// window.webkit.messageHandlers.kelvano; the engine hands it to `message` on the main loop.
// The plugin behind it (WebKitGTK) is loaded the first time a view is wanted; headless runs
// have none. The object a view sits on survives scene loads.
class WebView final : public Behaviour {
public:
    struct Handlers {
        std::function<void(const std::string& text)> message;
        std::function<void(const std::string& reason)> loadError;
        // Once a frame, after that frame's messages, when any came.
        std::function<void()> messagesDone;
    };

    // The address of the page bundled with the game (assets/portal).
    static constexpr const char* kBundleAddress = "icecream-portal://bundle";

    // Whether this run can show a web view: a windowed run whose plugin loads and reaches
    // the display. Asked once; the answer stays.
    static bool Available();
    // Whether a page is showing over the game: the game window losing its focus to it is
    // still the game.
    static bool AnyShown();

    // False (and a log line) when no view can be made.
    bool Init(Handlers handlers, bool transparent);
    bool initialized() const { return view_ != nullptr; }
    void LoadURL(const std::string& url);
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool visible);
    bool GetVisibility() const;
    void EvaluateJS(const std::string& js);
    // Closes the page at once: no handler runs after this.
    void Close();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Follow();
    static void OnMessage(void* user, const char* text, std::size_t length);
    static void OnLoadFailed(void* user, const char* reason);
    static void OnRefused(void* user, const char* what);

    void* view_ = nullptr;
    Handlers handlers_;
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    int placed_[4] = {0, 0, 0, 0};
    bool placedOnce_ = false;
    bool messagesSinceDone_ = false;
};

}  // namespace engine
