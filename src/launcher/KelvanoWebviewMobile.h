/*
 * Implements the KelvanoWebview interface on top of one engine::WebView, whose callbacks re-enter
 * the base class through the two handlers declared last.
 */
#pragma once

#include "engine/core/Ref.h"
#include "launcher/KelvanoWebview.h"

namespace engine {
class WebView;
}

// The portal page in the engine's web view.
class KelvanoWebviewMobile final : public KelvanoWebview {
public:
    using KelvanoWebview::KelvanoWebview;
    ~KelvanoWebviewMobile() override;

    // Empty until InitializeWebview creates the view, so users of it test it first.
    engine::Ref<engine::WebView> _webViewInstance;

    bool InitializeWebview(const std::string& pid, int option) override;
    void SetMargins(int left, int top, int right, int bottom) override;
    void OnFullScreen() override;
    void SetVisibility(bool visible) override;
    bool GetVisibility() override;
    void EvaluateJS(const std::string& js) override;

    void OnJSCallback_(const std::string& msg);
    void OnErrorWebviewMobile(const std::string& err);
};
