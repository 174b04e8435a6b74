/*
 * Runs the portal page in an engine web view held on its own game object. InitializeWebview
 * creates the view, connects its handlers, loads the address and shows it full screen; until then
 * the other methods find no view and do nothing beyond logging. Messages come in through
 * OnJSCallback_, which holds token writes until the view's third handler saves them.
 */
#include "launcher/KelvanoWebviewMobile.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/WebView.h"
#include "launcher/KelvanoLauncher.h"

namespace {
constexpr const char* kNoInstance = "WebView instance not exists.";
}

KelvanoWebviewMobile::~KelvanoWebviewMobile() {
    // The page's handlers point here: close it now, not at the end of the frame.
    if (engine::WebView* view = _webViewInstance.get()) {
        view->Close();
        engine::Destroy(&view->gameObject());
    }
}

bool KelvanoWebviewMobile::InitializeWebview(const std::string&, int) {
    // One view per object: a second call leaves the existing page alone and returns false.
    if (_webViewInstance) return false;
    if (engine::GameObject* canvas = engine::GameObject::Find("KELVANO_CANVAS"))
        engine::DontDestroyOnLoad(canvas);
    if (!engine::WebView::Available()) {
        spdlog::info("[KELVANO] no web view in this run: the portal page is not shown");
        return false;
    }
    auto* page = engine::GameObject::Create("KELVANO WEBVIEW");
    auto* view = page->AddComponent<engine::WebView>();
    // Stored before Init, so the destructor closes the view even when Init fails.
    _webViewInstance = view;
    // The handlers capture this without owning it, which is why the destructor has to close the
    // view.
    const bool ready = view->Init({[this](const std::string& m) { OnJSCallback_(m); },
                                   [this](const std::string& e) { OnErrorWebviewMobile(e); },
                                   [this] { _owner->SaveHeldTokens(); }},
                                  true);
    if (!ready) return false;
    // The address carries the account token: it is never logged.
    spdlog::info("[KELVANO] loading the portal page");
    view->LoadURL(KelvanoLauncher::PageAddress());
    OnFullScreen();
    return true;
}

void KelvanoWebviewMobile::OnFullScreen() {
    SetVisibility(true);
    // Zero margins on all four sides let the page cover the whole screen.
    SetMargins(0, 0, 0, 0);
}

void KelvanoWebviewMobile::SetVisibility(bool visible) {
    spdlog::info("[KELVANO : mobile] SetVisibility : {}", visible ? "True" : "False");
    engine::WebView* view = _webViewInstance.get();
    if (!view) {
        spdlog::error(kNoInstance);
        return;
    }
    view->SetVisibility(visible);
}

void KelvanoWebviewMobile::SetMargins(int left, int top, int right, int bottom) {
    engine::WebView* view = _webViewInstance.get();
    if (!view) {
        spdlog::error(kNoInstance);
        return;
    }
    view->SetMargins(left, top, right, bottom);
}

bool KelvanoWebviewMobile::GetVisibility() {
    engine::WebView* view = _webViewInstance.get();
    // No view counts as hidden, which is how the start-up gate learns that there is no page to
    // wait for.
    return view && view->GetVisibility();
}

void KelvanoWebviewMobile::EvaluateJS(const std::string& js) {
    // Without a view the script is dropped silently; it is not queued for a later page.
    if (engine::WebView* view = _webViewInstance.get()) view->EvaluateJS(js);
}

// Token messages of one frame reach the keyring once, after the frame's last message: each
// keyring call blocks on D-Bus, and a page may send hundreds.
void KelvanoWebviewMobile::OnJSCallback_(const std::string& msg) {
    // Must come before the message is handled, since that may set a token. If one frame brings
    // three "tok" messages, the hold is requested three times and only the last value is saved.
    _owner->HoldTokenWrites();
    OnPageMessage(msg);
}

// The error text is dropped here; the launcher learns only that loading failed.
void KelvanoWebviewMobile::OnErrorWebviewMobile(const std::string&) { OnError(); }
