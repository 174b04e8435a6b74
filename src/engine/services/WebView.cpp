/*
 * Drives a page window through the plugin's function table. Init creates the view, passing `this`
 * as the user pointer the callbacks get back, and lists it in OpenViews. Each Update then moves
 * the window if needed, pumps the plugin, and calls messagesDone if OnMessage ran since the last
 * time. Close undoes Init, and a non-null view_ is what lets the other methods use the table.
 */
#include "engine/services/WebView.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Platform.h"
#include "engine/services/Plugin.h"
#include "engine/webview/WebViewPlugin.h"

namespace engine {
namespace {

std::vector<const WebView*>& OpenViews() {
    static std::vector<const WebView*> views;
    return views;
}

// Loaded on first use and kept: GTK cannot be unloaded once it has run.
const IcecreamWebViewPlugin* Plugin() {
    // The initialiser runs once, so a failure is kept as well: after a null result no later call
    // tries again.
    static const IcecreamWebViewPlugin* plugin = [] {
        const IcecreamWebViewPlugin* p = OpenPlugin<IcecreamWebViewPlugin>(
            "web view", "libicecream-webview.so", ICECREAM_WEBVIEW_ENTRY, ICECREAM_WEBVIEW_ABI);
        if (p && !p->open_display()) {
            spdlog::warn("web view: the display cannot be reached");
            p = nullptr;
        }
        return p;
    }();
    return plugin;
}

unsigned long GameWindowId() {
    return platform::NativeWindowId(Runtime::Current().render().window());
}

}  // namespace

bool WebView::Available() {
    // The order matters: Current() is asked only once a runtime exists, and Plugin() comes last so
    // that a headless run does not load the library.
    return Runtime::Exists() && !Runtime::Current().options().headless && Plugin() != nullptr;
}

void WebView::Awake() { DontDestroyOnLoad(&gameObject()); }

bool WebView::Init(Handlers handlers, bool transparent) {
    // A second call keeps the existing view and ignores both arguments; Close must come first for
    // new handlers to take effect.
    if (view_) return true;
    if (!Available()) {
        spdlog::info("web view: none in this run");
        return false;
    }
    handlers_ = std::move(handlers);
    const IcecreamWebViewEvents events{this, OnMessage, OnLoadFailed, OnRefused};
    const std::string bundle = (Runtime::Current().options().assets / "portal").string();
    view_ = Plugin()->create(&events, transparent ? 1 : 0, GameWindowId(), bundle.c_str());
    if (!view_) return false;
    OpenViews().push_back(this);
    Follow();
    return true;
}

void WebView::LoadURL(const std::string& url) {
    if (view_) Plugin()->load(view_, url.c_str());
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    Follow();
}

void WebView::SetVisibility(bool visible) {
    if (!view_) return;
    // Placed before it is shown, so that it does not appear where the game window used to be.
    Follow();
    Plugin()->show(view_, visible ? 1 : 0);
}

bool WebView::GetVisibility() const { return view_ && Plugin()->visible(view_); }

bool WebView::AnyShown() {
    const auto& views = OpenViews();
    return std::any_of(views.begin(), views.end(),
                       [](const WebView* v) { return v->GetVisibility(); });
}

void WebView::EvaluateJS(const std::string& js) {
    if (view_) Plugin()->evaluate(view_, js.c_str());
}

void WebView::Update() {
    if (!view_) return;
    Follow();
    Plugin()->pump();
    if (!messagesSinceDone_) return;
    // Cleared before the handler runs, so a message that arrives during the handler is reported by
    // a later Update.
    messagesSinceDone_ = false;
    if (handlers_.messagesDone)
        Runtime::Current().Guard(*this, "web view messages done",
                                 [&] { handlers_.messagesDone(); });
}

// Keeps the view's window over the game window, less the margins.
void WebView::Follow() {
    if (!view_) return;
    SDL_Window* window = Runtime::Current().render().window();
    int x = 0, y = 0, w = 0, h = 0;
    if (window) {
        SDL_GetWindowPosition(window, &x, &y);
        SDL_GetWindowSize(window, &w, &h);
    }
    // With the game window at (100, 50), 1280 by 720, and margins of 10, 20, 30 and 40, the view
    // goes to (110, 70) at 1240 by 660.
    const int place[4] = {x + left_, y + top_, w - left_ - right_, h - top_ - bottom_};
    // An unchanged place costs no plugin call. placed_ starts as zeros, so without placedOnce_ a
    // first place of all zeros would be taken as already done.
    if (placedOnce_ && std::equal(place, place + 4, placed_)) return;
    std::copy(place, place + 4, placed_);
    placedOnce_ = true;
    Plugin()->place(view_, place[0], place[1], place[2], place[3]);
}

void WebView::Close() {
    // Emptied before destroy, so a callback made while the view is torn down finds no handler to
    // call.
    handlers_ = {};
    if (!view_) return;
    std::erase(OpenViews(), this);
    Plugin()->destroy(view_);
    view_ = nullptr;
}

void WebView::OnDestroy() { Close(); }

void WebView::OnMessage(void* user, const char* text, std::size_t length) {
    auto* self = static_cast<WebView*>(user);
    // Set even without a message handler, so messagesDone still follows.
    self->messagesSinceDone_ = true;
    if (!self->handlers_.message) return;
    // Called from inside GTK: nothing may be thrown through it.
    Runtime::Current().Guard(*self, "web view message",
                             [&] { self->handlers_.message(std::string(text, length)); });
}

void WebView::OnRefused(void*, const char* what) { spdlog::warn("web view: refused {}", what); }

void WebView::OnLoadFailed(void* user, const char* reason) {
    auto* self = static_cast<WebView*>(user);
    spdlog::warn("web view: the page did not load: {}", reason);
    if (!self->handlers_.loadError) return;
    Runtime::Current().Guard(*self, "web view load error",
                             [&] { self->handlers_.loadError(reason); });
}

}  // namespace engine
