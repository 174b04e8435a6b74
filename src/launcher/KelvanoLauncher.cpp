/*
 * Connects the game to the portal page shown in a web view, through one shared instance behind
 * mostly static functions. The game sets it up with Initialize and then StartKelvano, which
 * creates the web view; calls towards the page travel as JavaScript text. Messages from the page
 * come back as states, tokens, links and requests, and the state changes decide when the page or
 * the floating button is visible and which stored game callback runs. Many entry points do
 * nothing, or return a default, while there is no instance.
 */
#include "launcher/KelvanoLauncher.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Application.h"
#include "engine/services/Screen.h"
#include "engine/services/WebAddress.h"
#include "engine/services/WebOrigin.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectTransform.h"
#include "launcher/KelvanoAddress.h"
#include "launcher/KelvanoButton.h"
#include "launcher/KelvanoToast.h"
#include "launcher/KelvanoWebviewMobile.h"

namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
std::unique_ptr<KelvanoLauncher>& TheInstance() {
    static std::unique_ptr<KelvanoLauncher> instance;
    return instance;
}

constexpr const char* kMissingError =
    "[KELVANO] Error : the KelvanoLauncher instance or its web view object is missing";

// Scripts sent before StartKelvano has made the web view are dropped, not queued.
void RunInPage(KelvanoLauncher& lc, const std::string& js) {
    if (lc._webView) lc._webView->EvaluateJS(js);
}

// The floating button, when it exists.
engine::GameObject* Button() { return KelvanoLauncher::ButtonKelvano.get(); }

}  // namespace

engine::Ref<engine::GameObject> KelvanoLauncher::ButtonKelvano;

// ---- set-up and queries -------------------------------------------------------------------

KelvanoLauncher& KelvanoLauncher::Instance() {
    // Creates the instance when there is none, also after Shutdown. Functions that must not bring
    // it to life test HasInstance first.
    auto& instance = TheInstance();
    if (!instance) instance.reset(new KelvanoLauncher());
    return *instance;
}

bool KelvanoLauncher::HasInstance() { return TheInstance() != nullptr; }

void KelvanoLauncher::Shutdown() {
    TheInstance().reset();
    ButtonKelvano.reset();
}

// Has to come before StartKelvano, which reads the product id and the options and gives up without
// an instance. A button maker set earlier is replaced by the default one, so
// SetKelvanoButtonMakeFunction belongs after this call.
bool KelvanoLauncher::Initialize(const std::string& pid, int option, int language) {
    KelvanoLauncher& lc = Instance();
    lc.curLanguage = language;
    lc.productId = pid;
    lc.optionFlag = option;
    lc.makeKelvanoButtonFunction = MakeKelvanoButton;
    return true;
}

// A second call returns false because the web view already exists, yet a callback passed with it
// still replaces the stored one.
bool KelvanoLauncher::StartKelvano(Callback cb) {
    if (!HasInstance()) return false;
    KelvanoLauncher& lc = Instance();
    if (cb) lc.callbackSplashDone = std::move(cb);
    if (lc._webView) return false;
    lc._webView = std::make_unique<KelvanoWebviewMobile>(lc);
    return lc._webView->InitializeWebview(lc.productId, lc.optionFlag);
}

std::string KelvanoLauncher::GetPID() { return HasInstance() ? Instance().productId : ""; }

Kelvano_State KelvanoLauncher::GetState() {
    return HasInstance() ? Instance().cur_state : Kelvano_State::NONE;
}

int KelvanoLauncher::GetLanguage() { return HasInstance() ? Instance().curLanguage : 10; }

// The page that is open now hears of the change through the script; a page address built later
// takes it from curLanguage.
void KelvanoLauncher::SetLanguage(int code) {
    if (!HasInstance()) return;
    KelvanoLauncher& lc = Instance();
    RunInPage(lc, "window.Kelvano.setLanguageCode('" + std::to_string(code) + "')");
    lc.curLanguage = code;
}

std::string KelvanoLauncher::CustomerServiceURL() {
    return HasInstance() ? Instance().strCustomerUrl : "";
}

void KelvanoLauncher::SetCustomerServiceURL(const std::string& url) {
    Instance().strCustomerUrl = url;
}

// The pointer leads into the instance, so it must not be kept past Shutdown.
engine::Callbacks* KelvanoLauncher::onKeyboardVisible() {
    return HasInstance() ? &Instance().m_onKeyboardVisibility : nullptr;
}

std::vector<int> KelvanoLauncher::GetAccountLinks() {
    return HasInstance() ? Instance().AccountLinks : std::vector<int>{};
}

std::string KelvanoLauncher::GetAccountToken() {
    return Instance().account_.Get(KelvanoAccount::kAccountToken);
}
std::string KelvanoLauncher::GetAccountNo() {
    return Instance().account_.Get(KelvanoAccount::kAccountNo);
}
std::string KelvanoLauncher::GetAccountNickName() {
    return Instance().account_.Get(KelvanoAccount::kAccountNick);
}

namespace {

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
bool IsBundled(const std::string& base) {
    return base.rfind(KelvanoLauncher::kBundledPortal, 0) == 0;
}

// The token rides in the page address: only to the bundled page, an https server or a server
// on this machine, never in the clear across a network.
bool CarriesTokenSafely(const std::string& base) {
    if (IsBundled(base)) return true;
    // An address whose origin cannot be read gets no token.
    const auto origin = engine::OriginOf(base);
    return origin && (origin->scheme == "https" || engine::IsLoopbackHttp(*origin));
}

}  // namespace

// The base address is settled first, since whether the token may go along depends on the final
// one. With a plain http server on another machine the page still opens, but with "-" as the
// token, as if nobody were logged in. The account number is sent either way.
std::string KelvanoLauncher::PageAddress() {
    KelvanoLauncher& lc = Instance();
    std::string base = kBundledPortal;
    if (engine::Runtime::Exists())
        base = engine::Runtime::Current().settings().GetString(kPortalAddressKey, kBundledPortal);
    // Only the bundled page or a web server: never a local file or a script address, and
    // never one with user-info, which only serves to make one host look like another.
    if (!IsBundled(base) && (!engine::IsWebAddress(base) || !engine::OriginOf(base))) {
        spdlog::warn(
            "[KELVANO] the portal address setting is not an http(s) address without user-info: "
            "using the bundled page");
        base = kBundledPortal;
    }
    std::string token = GetAccountToken();
    if (token != "-" && !CarriesTokenSafely(base)) {
        spdlog::warn("[KELVANO] the portal is a plain http server: the page gets no token");
        token = "-";
    }
    return BuildPortalPageAddress(
        base, {lc.productId, token, GetAccountNo(), lc.optionFlag, lc.curLanguage});
}

void KelvanoLauncher::SetLogoutCallback(Callback cb) {
    if (HasInstance()) Instance().callbackLogOut = std::move(cb);
}
void KelvanoLauncher::SetOnHideCallback(Callback cb) {
    if (HasInstance()) Instance().callbackKelvanoHide = std::move(cb);
}
// This setter and the maintenance one create the instance if needed, so they also work before
// Initialize; the setters around them ignore the call in that case.
void KelvanoLauncher::SetNetworkErrorCallback(Callback cb) {
    Instance().callbackNetworkFail = std::move(cb);
}
void KelvanoLauncher::SetServerMaintenanceCallback(Callback cb) {
    Instance().callbackServerMaintenance = std::move(cb);
}
void KelvanoLauncher::SetKelvanoButtonMakeFunction(Callback cb) {
    if (HasInstance()) Instance().makeKelvanoButtonFunction = std::move(cb);
}
void KelvanoLauncher::SetKelvanoCapturePrefab(engine::GameObject* prefab) {
    if (HasInstance()) Instance().KelvanoSceenCapturePrefab = prefab;
}
void KelvanoLauncher::ResizeWebViewRect(engine::Rect rect) {
    if (HasInstance()) Instance().WebViewRect = rect;
}

// ---- screen and page control --------------------------------------------------------------

void KelvanoLauncher::SetFullScreenMargins() {
    // WebViewRect holds four margins here, not a position and a size, and they are passed in the
    // order x, height, width, y. The web view must exist: both callers check it first.
    _webView->SetMargins(static_cast<int>(WebViewRect.x), static_cast<int>(WebViewRect.height),
                         static_cast<int>(WebViewRect.width), static_cast<int>(WebViewRect.y));
}

void KelvanoLauncher::OnFullScreen() {
    spdlog::info("[KELVANO] OnFullScreen");
    if (!HasInstance()) {
        spdlog::error(kMissingError);
        return;
    }
    KelvanoLauncher& lc = Instance();
    if (!lc._webView) return;
    lc._webView->SetVisibility(true);
    lc.SetFullScreenMargins();
    // The button and the full page are not shown together: OnHideScreen brings the button back.
    if (engine::GameObject* button = Button()) button->SetActive(false);
}

void KelvanoLauncher::OnHideScreen() {
    spdlog::info("[KELVANO] OnHideScreen");
    if (!HasInstance()) {
        spdlog::error(kMissingError);
        return;
    }
    KelvanoLauncher& lc = Instance();
    if (lc._webView) {
        lc._webView->SetVisibility(false);
        engine::GameObject* button = Button();
        if (button && !button->activeSelf()) button->SetActive(true);
    }
    // Outside the check above, so the game hears of a hide even when there is no web view.
    Run(lc.callbackKelvanoHide);
}

void KelvanoLauncher::OnScreenModeChange(Kelvano_ScreenMode mode) {
    const int w = engine::Screen::width();
    spdlog::info("[KELVANO] OnChatScreenMode : {}X{}", w, engine::Screen::height());
    if (!HasInstance() || !Instance()._webView) {
        spdlog::error(kMissingError);
        return;
    }
    KelvanoLauncher& lc = Instance();
    lc._webView->SetVisibility(true);
    const float wf = static_cast<float>(w);
    // The margin that leaves the chat 467/1280 of the window's width. At 1280 it is 1280 - 467 =
    // 813; at 1920 it is 1920 - 700.5, cut to 1219, which leaves 701 pixels for the page.
    const int v = static_cast<int>(wf + (wf / -1280.0f) * 467.0f);
    switch (mode) {
        // The same margin goes on the side away from the chat: first argument for a chat on the
        // right, third for one on the left.
        case Kelvano_ScreenMode::CHAT_RIGHT:
            lc._webView->SetMargins(v, 0, 0, 0);
            break;
        case Kelvano_ScreenMode::CHAT_LEFT:
            lc._webView->SetMargins(0, 0, v, 0);
            break;
        case Kelvano_ScreenMode::NONE:
            lc.SetFullScreenMargins();
            break;
    }
}

// Writes the state directly, without the checks in SetKelvanoState; for MAIN that function would
// only log and store it.
void KelvanoLauncher::OnKelvanoButton() {
    Instance().cur_state = Kelvano_State::MAIN;
    OnFullScreen();
}

// The page is told of each shortcut first, whatever its value. Values 0 to 2 are pages of the
// portal: they set MAIN and open the full screen, unless ScreenControl is false. A negative value
// matches no branch, so it reaches the page and changes nothing here.
void KelvanoLauncher::OnKelvanoShortcut(Kelvano_Shorcut type, bool ScreenControl) {
    const int n = static_cast<int>(type);
    if (HasInstance())
        RunInPage(Instance(), "window.Kelvano.onKelvanoShortcut(" + std::to_string(n) + ")");
    if (n >= 0 && n <= 2) {
        if (HasInstance()) Instance().SetKelvanoState(Kelvano_State::MAIN);
        if (ScreenControl) OnFullScreen();
    } else if (type == Kelvano_Shorcut::PAGE_OVERLAY_CHAT) {
        if (engine::GameObject* button = Button()) button->SetActive(false);
    } else if (type == Kelvano_Shorcut::SCREENSHOT_SEND) {
        ClickScreenShot();
    }
}

void KelvanoLauncher::OnGamePlayBeforeBannerAndNotice(Callback cb) {
    spdlog::info("ButtonKelvano Init #0");
    if (!HasInstance()) return;
    KelvanoLauncher& lc = Instance();
    // The button is made before OnFullScreen so that the same call can hide it. The callback waits
    // in callbackPrepareDone until the page reports HIDE.
    Run(lc.makeKelvanoButtonFunction);
    lc.callbackPrepareDone = std::move(cb);
    OnFullScreen();
}

// False means the visible page was given the key and the game should leave it alone; true means
// there was no page to take it.
bool KelvanoLauncher::OnBackKeyPressed() {
    if (!HasInstance()) return true;
    KelvanoLauncher& lc = Instance();
    if (!lc._webView || !lc._webView->GetVisibility()) return true;
    RunInPage(lc, "window.Kelvano.onBackKeyPressed()");
    return false;
}

void KelvanoLauncher::OnAccountCheckAndPlay(Callback pass_callback, Callback logoutCallback) {
    if (!HasInstance()) return;
    KelvanoLauncher& lc = Instance();
    spdlog::info("[KELVANO] OnAccountCheckAndPlay : {}", StateName(lc.cur_state));
    // Only a pending login delays the game: old account data is cleared, the callback is stored
    // and the page is asked to log in. In any other state the callback runs at once.
    if (lc.cur_state == Kelvano_State::NEED_LOGIN) {
        lc.ClearAccountToken();
        // Stored before the page is shown and asked, so that an answer finds it in place.
        lc.callbackLogInPass = std::move(pass_callback);
        OnFullScreen();
        RunInPage(lc, "window.Kelvano.onTryLogin()");
    } else {
        Run(pass_callback);
    }
    // An empty logout callback leaves the earlier one in force.
    if (logoutCallback) lc.callbackLogOut = std::move(logoutCallback);
}

void KelvanoLauncher::OnJWTCheck(Callback cb) {
    if (!HasInstance()) return;
    KelvanoLauncher& lc = Instance();
    // The old token goes first, so a read before the page answers gives "-" and not an outdated
    // token. The answer arrives in OnJWT.
    lc.account_.Delete(KelvanoAccount::kJsonWebToken);
    RunInPage(lc, "window.Kelvano.RequestJWT()");
    lc.callbackJWT = std::move(cb);
}

// Clears the data and the button and sets the state, but neither hides the page nor tells the
// game. OnLogoutCall adds both.
void KelvanoLauncher::OnLogout() {
    if (!HasInstance()) return;
    KelvanoLauncher& lc = Instance();
    lc.ClearAccountToken();
    lc.ClearKelvanoUI();
    lc.cur_state = Kelvano_State::NEED_LOGIN;
    GoogleAuthLogOut();
}

void KelvanoLauncher::OnLogoutCall() {
    if (!HasInstance()) return;
    KelvanoLauncher& lc = Instance();
    // Must come before OnLogout. That call sets NEED_LOGIN itself, and SetKelvanoState would then
    // see no change and leave the page on screen. Hiding the page may also show the button again,
    // which OnLogout then destroys.
    lc.SetKelvanoState(Kelvano_State::NEED_LOGIN);
    OnLogout();
    Run(lc.callbackLogOut);
}

void KelvanoLauncher::GoogleAuthLogOut() {
    spdlog::info("Calling onReqSignOut");
    spdlog::info("[KELVANO] there is no Google sign-in on this platform: nothing to sign out");
}

void KelvanoLauncher::SendKelvanoCommand(const std::string& cmd) {
    if (HasInstance()) RunInPage(Instance(), cmd);
}

void KelvanoLauncher::EvaluteJS(const std::string& cmd) {
    spdlog::info("{}", cmd);
    if (HasInstance()) RunInPage(Instance(), cmd);
}

void KelvanoLauncher::OpenCustomerSupportPage() { OpenCustomerSupportPage("", ""); }

void KelvanoLauncher::OpenCustomerSupportPage(const std::string& clientVersion,
                                              const std::string& userId) {
    if (!HasInstance()) {
        spdlog::error("KelvanoLauncher instance not initialized.");
        return;
    }
    // The account number is "-" when none is stored. AppendQuery encodes the values, so free text
    // such as the device name cannot break the query.
    const std::string address =
        AppendQuery(Instance().strCustomerUrl, {{"device", engine::Application::deviceModel()},
                                                {"osver", engine::Application::operatingSystem()},
                                                {"pid", GetPID()},
                                                {"cver", clientVersion},
                                                {"ano", GetAccountNo()},
                                                {"uno", userId}});
    engine::Application::OpenURL(address);
}

int KelvanoLauncher::GetKeyboardHeight(bool) {
    return 0;  // the desktop has no soft keyboard over the game
}

// Converts pixels into the units of the given rect: with a screen 1080 high and a rect of 540
// there are 2 pixels per unit. An empty rect gives 0 and avoids the division by zero. As
// GetKeyboardHeight gives 0 here, so does this.
int KelvanoLauncher::GetRelativeKeyboardHeight(const engine::RectTransform& rt, bool includeInput) {
    const float height = rt.rect().height;
    if (height <= 0) return 0;
    const float pixelsPerUnit = static_cast<float>(engine::Screen::height()) / height;
    return static_cast<int>(static_cast<float>(GetKeyboardHeight(includeInput)) / pixelsPerUnit);
}

// ---- what the page's messages reach ---------------------------------------------------------

void KelvanoLauncher::SetKelvanoState(const std::string& state) {
    // "splash_done" is an event and not a state: it runs the start callback once and then sets
    // NONE. Other texts are looked up by StateFromText.
    if (state == "splash_done") {
        RunOnce(callbackSplashDone);
        SetKelvanoState(Kelvano_State::NONE);
        return;
    }
    SetKelvanoState(StateFromText(state));
}

void KelvanoLauncher::SetKelvanoState(Kelvano_State state) {
    spdlog::info("[KELVANO] SetKelvanoState : {}", StateName(state));
    // A repeated state does nothing, except that a second HIDE hides the page again and runs the
    // hide callback again.
    if (state == cur_state) {
        if (state == Kelvano_State::HIDE) OnHideScreen();
        return;
    }
    switch (state) {
        case Kelvano_State::INIT:
            OnFullScreen();
            break;
        case Kelvano_State::NEED_LOGIN:
        case Kelvano_State::PASS_LOGIN:
            OnHideScreen();
            break;
        case Kelvano_State::BANNER:
            // Compares with the state being left, which is why cur_state is not updated until the
            // end of the function.
            if (cur_state == Kelvano_State::NEED_LOGIN) RunOnce(callbackLogInPass);
            break;
        case Kelvano_State::HIDE:
            // The prepare callback runs before the hide callback in OnHideScreen, and only for the
            // first HIDE after it was set; the hide callback stays in place for later ones.
            RunOnce(callbackPrepareDone);
            OnHideScreen();
            break;
        case Kelvano_State::CHAT_LEFT:
            OnScreenModeChange(Kelvano_ScreenMode::CHAT_LEFT);
            break;
        case Kelvano_State::CHAT_RIGHT:
            OnScreenModeChange(Kelvano_ScreenMode::CHAT_RIGHT);
            break;
        case Kelvano_State::NONE:
        case Kelvano_State::MAIN:
        case Kelvano_State::CHAT_CUSTOM:
            break;
    }
    cur_state = state;
}

void KelvanoLauncher::RespondOAuth() {
    RunInPage(*this, "window.Kelvano.onOAuthJavaResponse('{\"rs\":1}')");
}

void KelvanoLauncher::OnReqOAuth(const std::string& value) {
    spdlog::info("OnReqOAuth");
    int type = 0;
    const char* end = value.data() + value.size();
    // The whole text must be one number: "12x" stops at the x, so last is not end and the text is
    // refused. from_chars reports errors by value and does not throw. Each path through this
    // function answers the page, so it is not left waiting.
    const auto [last, error] = std::from_chars(value.data(), end, type);
    if (value.empty() || error != std::errc() || last != end) {
        spdlog::info("Cannot parse oAuth type from string {}", nlohmann::json(value).dump());
        RespondOAuth();
        return;
    }
    if (type == static_cast<int>(Auth_Type::GG)) {
        spdlog::info("Calling onReqoAuth");
        // No sign-in plugin on the desktop: the page hears what a failed sign-in tells it.
        spdlog::info("[KELVANO] there is no Google sign-in on this platform");
        RespondOAuth();
    } else if (type == static_cast<int>(Auth_Type::AP)) {
        RespondOAuth();
    } else {
        spdlog::info("Unswitched oAuth type: {}", type);
        RespondOAuth();
    }
}

void KelvanoLauncher::ShowToast(const std::string& message) { KelvanoToast::Show(message); }

void KelvanoLauncher::SetAccountToken(const std::string& v) {
    // Throws for a token that is not UTF-8 text, and the flag below then keeps its old value.
    account_.Set(KelvanoAccount::kAccountToken, v);
    bRecivedToken = true;
}

void KelvanoLauncher::SetAccountNo(const std::string& v) {
    account_.Set(KelvanoAccount::kAccountNo, v);
    bRecivedAccountNO = true;
}

void KelvanoLauncher::SetAccountNickName(const std::string& v) {
    account_.Set(KelvanoAccount::kAccountNick, v);
}

// Forgets the whole account and not just the token: number, nickname and web token go as well,
// along with both received flags.
void KelvanoLauncher::ClearAccountToken() {
    bRecivedToken = false;
    bRecivedAccountNO = false;
    for (const char* key : {KelvanoAccount::kAccountToken, KelvanoAccount::kAccountNo,
                            KelvanoAccount::kAccountNick, KelvanoAccount::kJsonWebToken})
        account_.Delete(key);
}

void KelvanoLauncher::ClearKelvanoUI() {
    if (engine::GameObject* button = Button()) engine::Destroy(button);
    // Dropped at once, so Button() gives null from here on and nothing reaches for an object that
    // is being destroyed.
    ButtonKelvano.reset();
}

// The callback runs for "error" too. The old token is deleted first, so after a failure the stored
// value reads as "-".
void KelvanoLauncher::OnJWT(const std::string& jwt) {
    account_.Delete(KelvanoAccount::kJsonWebToken);
    if (jwt != "error") account_.Set(KelvanoAccount::kJsonWebToken, jwt);
    // Cleared before it runs, so a callback that asks for a new token keeps its own.
    RunOnce(callbackJWT);
}

void KelvanoLauncher::OnLinks(const std::string& links) {
    // With exceptions turned off, broken JSON gives a discarded value. That is not an array, so
    // the next line rejects it together with valid JSON of the wrong kind.
    const auto json = nlohmann::json::parse(links, nullptr, false);
    if (!json.is_array()) throw std::invalid_argument("the links are not a JSON array");
    std::vector<int> parsed;
    for (const auto& element : json) {
        // Checked before the cast: 4294967297 must not become 1.
        const bool fits =
            element.is_number_unsigned()
                ? element.get<std::uint64_t>() <=
                      static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                : element.is_number_integer() &&
                      element.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      element.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) throw std::invalid_argument("a link is not an integer of the link range");
        parsed.push_back(static_cast<int>(element.get<std::int64_t>()));
    }
    // Replaced only after each element has passed, so a bad list leaves the previous links whole.
    AccountLinks = std::move(parsed);
}

void KelvanoLauncher::OnAuthCommand(const std::string& c) {
    if (c == "cleargoogle") GoogleAuthLogOut();
}

void KelvanoLauncher::OnServerEvent(const std::string& c) {
    if (c == "maintenance") Run(callbackServerMaintenance);
}

void KelvanoLauncher::OnNetworkErrorCallback() { Run(callbackNetworkFail); }

void KelvanoLauncher::OnURLOpen(const std::string& url) {
    if (!engine::IsWebAddress(url)) {
        spdlog::warn("[KELVANO] the page asked to open an address that is not http(s): refused");
        return;
    }
    engine::Application::OpenURL(url);
}

void KelvanoLauncher::OnSendScreenCapture(const std::string& b64, const std::string& b64Thumb) {
    if (!_webView) return;
    ShowToast("스크린샷을 채팅으로 전송합니다.");
    // Standard Base64 has no quotes or backslashes, so both texts fit between single quotes
    // without escaping.
    RunInPage(*this, "window.Kelvano.onScreenshotCaptured('" + b64 + "','" + b64Thumb + "');");
}

// Passes the teardown on to the button's own behaviour; without a button, or without that
// behaviour, nothing happens.
void KelvanoLauncher::OnDestroy() {
    if (engine::GameObject* button = Button())
        if (auto* behaviour = button->GetComponent<KelvanoButton>()) behaviour->KelvanoDestroy();
}

void KelvanoLauncher::RunOnce(Callback& field) {
    // Moved out and emptied before the call, so the callback may store a new one in the same field
    // without losing it. The explicit null is needed because a moved-from callback is not
    // guaranteed to be empty.
    Callback cb = std::move(field);
    field = nullptr;
    if (cb) cb();
}

void KelvanoLauncher::Run(Callback cb) {
    if (cb) cb();  // a copy: the callback may replace the field it came from
}
