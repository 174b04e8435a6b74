#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "launcher/KelvanoAccount.h"
#include "launcher/KelvanoTypes.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class KelvanoWebview;

// The maker's web portal over the game: one process-wide object holding the portal's
// settings, its state machine, the account the page hands over and the callbacks through
// which the host follows the portal. It runs JavaScript on window.Kelvano in the page and the
// web view hands it the page's messages. Main thread only.
class KelvanoLauncher {
public:
    using Callback = std::function<void()>;

    // The default portal page: the one bundled with the game, served by the web view.
    static constexpr const char* kBundledPortal = "icecream-portal://bundle";
    // The settings key of the portal's base address (default: the bundled page).
    static constexpr const char* kPortalAddressKey = "kelvano_portal_address";

    Callback callbackJWT, callbackNetworkFail, callbackServerMaintenance, callbackLogInPass,
        callbackSplashDone, callbackPrepareDone, callbackLogOut, callbackKelvanoHide,
        makeKelvanoButtonFunction;

    std::unique_ptr<KelvanoWebview> _webView;
    std::string productId;
    int optionFlag = 0;
    bool bRecivedToken = false;
    bool bRecivedAccountNO = false;
    engine::Ref<engine::GameObject> KelvanoSceenCapturePrefab;
    Kelvano_State cur_state = Kelvano_State::NONE;
    // Margins of the full-screen layout: left = x, top = height, right = width, bottom = y.
    engine::Rect WebViewRect;
    int curLanguage = 10;
    std::vector<int> AccountLinks;
    std::string strCustomerUrl;
    engine::Callbacks m_onKeyboardVisibility;

    // The floating launcher button, once made.
    static engine::Ref<engine::GameObject> ButtonKelvano;

    // Set-up and queries.
    static KelvanoLauncher& Instance();
    static bool HasInstance();
    // Forgets the instance; the engine runtime it served has ended.
    static void Shutdown();
    static bool Initialize(const std::string& pid, int option, int language);
    static bool StartKelvano(Callback cb);
    static bool UseKelvano() { return true; }
    static std::string GetPID();
    static Kelvano_State GetState();
    static int GetLanguage();
    static void SetLanguage(int code);
    static std::string CustomerServiceURL();
    static void SetCustomerServiceURL(const std::string& url);
    static engine::Callbacks* onKeyboardVisible();
    static std::vector<int> GetAccountLinks();
    static std::string GetAccountToken();
    static std::string GetAccountNo();
    static std::string GetAccountNickName();
    // The address of the portal page for this product and account.
    static std::string PageAddress();

    static void SetLogoutCallback(Callback cb);
    static void SetOnHideCallback(Callback cb);
    static void SetNetworkErrorCallback(Callback cb);
    static void SetServerMaintenanceCallback(Callback cb);
    static void SetKelvanoButtonMakeFunction(Callback cb);
    static void SetKelvanoCapturePrefab(engine::GameObject* prefab);
    static void ResizeWebViewRect(engine::Rect rect);

    // Screen and page control.
    static void OnFullScreen();
    static void OnHideScreen();
    static void OnScreenModeChange(Kelvano_ScreenMode mode);
    static void OnKelvanoButton();
    static void OnKelvanoShortcut(Kelvano_Shorcut type, bool ScreenControl);
    static void OnGamePlayBeforeBannerAndNotice(Callback cb);
    // False when the page took the key.
    static bool OnBackKeyPressed();
    static void OnAccountCheckAndPlay(Callback pass_callback, Callback logoutCallback);
    static void OnJWTCheck(Callback cb);
    static void OnLogout();
    static void OnLogoutCall();
    static void GoogleAuthLogOut();
    static void ClickScreenShot();
    static void SendKelvanoCommand(const std::string& cmd);
    static void EvaluteJS(const std::string& cmd);
    static void OpenCustomerSupportPage();
    static void OpenCustomerSupportPage(const std::string& clientVersion,
                                        const std::string& userId);
    static int GetKeyboardHeight(bool includeInput);
    static int GetRelativeKeyboardHeight(const engine::RectTransform& rt, bool includeInput);

    // What the page's messages reach.
    void SetKelvanoState(const std::string& state);
    void SetKelvanoState(Kelvano_State state);
    void OnReqOAuth(const std::string& value);
    void ShowToast(const std::string& message);
    void SetAccountToken(const std::string& v);
    void SetAccountNo(const std::string& v);
    void SetAccountNickName(const std::string& v);
    void ClearAccountToken();
    void ClearKelvanoUI();
    void OnJWT(const std::string& jwt);
    void OnLinks(const std::string& links);
    void OnAuthCommand(const std::string& c);
    void OnServerEvent(const std::string& c);
    void OnNetworkErrorCallback();
    void OnURLOpen(const std::string& url);
    void OnSendScreenCapture(const std::string& b64, const std::string& b64Thumb);
    void OnDestroy();
    void InvokeJSFunction(const std::string&) {}

    // Token changes wait from HoldTokenWrites until SaveHeldTokens, the last per token winning
    // (the web view holds them over a frame's page messages).
    void HoldTokenWrites() { account_.HoldTokenWrites(); }
    void SaveHeldTokens() { account_.SaveHeldTokens(); }

private:
    KelvanoLauncher() = default;
    // Runs a callback field after clearing it, as the portal's one-shot callbacks do.
    static void RunOnce(Callback& field);
    static void Run(Callback cb);
    void RespondOAuth();
    void SetFullScreenMargins();

    KelvanoAccount account_;
};
