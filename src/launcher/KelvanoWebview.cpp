/*
 * Checks the page's messages and turns them into launcher calls. OnPageMessage takes the raw text,
 * ParseMessage accepts or refuses it, OnJSCallback logs the key and Dispatch picks the call. A
 * refused message stops before the launcher, and an exception from a handler ends in OnJSCallback.
 * Page load failures take a separate way, through OnError to the launcher's callbackNetworkFail.
 */
#include "launcher/KelvanoWebview.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "engine/services/Application.h"
#include "launcher/KelvanoLauncher.h"

namespace {

// Keys come from the page: print them on one line and short, whatever they hold.
std::string PrintableKey(std::string_view key) {
    // Counts bytes, not characters. A key of 70 letters prints its first 64 and "...", and a line
    // break within them prints as '?'.
    constexpr std::size_t kShown = 64;
    std::string out;
    for (const unsigned char c : key.substr(0, kShown))
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    if (key.size() > kShown) out += "...";
    return out;
}

bool ParseMessage(std::string_view text, MessageJson& msg, const char*& problem) {
    // Tested before parsing, so an oversized text costs no parser work or memory.
    if (text.size() > KelvanoWebview::kMaxMessageBytes) {
        problem = "too long";
        return false;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // catches.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        problem = "not a JSON object";
        return false;
    }
    const auto key = json.find("key");
    if (key == json.end() || !key->is_string()) {
        problem = "no text key";
        return false;
    }
    // The value may be missing or null, and both become empty text: {"key":"hide"} is accepted,
    // but {"key":"tok","value":5} is refused.
    const auto value = json.find("value");
    if (value != json.end() && !value->is_string() && !value->is_null()) {
        problem = "a value that is not text";
        return false;
    }
    msg.key = key->get<std::string>();
    msg.value = value != json.end() && value->is_string() ? value->get<std::string>() : "";
    // Searched after parsing, because JSON can spell a NUL as an escape that the raw text does not
    // show.
    if (msg.key.find('\0') != std::string::npos || msg.value.find('\0') != std::string::npos) {
        problem = "a NUL character";  // no key or value of the portal holds one
        return false;
    }
    return true;
}

}  // namespace

void KelvanoWebview::OnPageMessage(std::string_view text) {
    MessageJson msg;
    const char* problem = "";
    if (!ParseMessage(text, msg, problem)) {
        spdlog::warn("[KELVANO] ignored a page message: {} ({} bytes)", problem, text.size());
        return;
    }
    OnJSCallback(msg);
}

// Does not repeat the size and NUL checks, so a caller that skips OnPageMessage must pass a
// message that meets them.
void KelvanoWebview::OnJSCallback(const MessageJson& msg) {
    spdlog::info("On Kelvano Command : {}", PrintableKey(msg.key));
    // Keeps a handler's exception from passing up into the web view's own callback.
    try {
        Dispatch(msg);
    } catch (const std::exception& e) {
        spdlog::warn("[KELVANO] the page message {} changed nothing: {}", PrintableKey(msg.key),
                     e.what());
    }
}

void KelvanoWebview::Dispatch(const MessageJson& msg) {
    KelvanoLauncher& lc = *_owner;
    const std::string& k = msg.key;
    const std::string& v = msg.value;
    // Keys match exactly, including case. A new key needs a branch here, or its messages are
    // logged and then ignored.
    if (k == "state")
        lc.SetKelvanoState(v);
    else if (k == "tok")
        lc.SetAccountToken(v);
    else if (k == "ano")
        lc.SetAccountNo(v);
    else if (k == "nic")
        lc.SetAccountNickName(v);
    else if (k == "jwt")
        lc.OnJWT(v);
    else if (k == "links")
        lc.OnLinks(v);
    else if (k == "logout")
        KelvanoLauncher::OnLogoutCall();
    else if (k == "hide")
        KelvanoLauncher::OnHideScreen();
    else if (k == "toast")
        lc.ShowToast(v);
    else if (k == "url")
        lc.OnURLOpen(v);
    else if (k == "cs")
        KelvanoLauncher::OpenCustomerSupportPage();
    else if (k == "oAuth")
        lc.OnReqOAuth(v);
    else if (k == "auth")
        lc.OnAuthCommand(v);
    else if (k == "server")
        lc.OnServerEvent(v);
    else if (k == "screenshot")
        KelvanoLauncher::ClickScreenShot();
    else if (k == "Termsofuse" || k == "NickSetBox") {
        if (!GetVisibility()) SetVisibility(true);
    }
    // "chat", "chat_image", "chatprofile", "chatroomtype" and any other key: nothing.
}

void KelvanoWebview::OnError() {
    // A copy: the callback may replace the field it came from while it runs.
    const KelvanoLauncher::Callback cb = _owner->callbackNetworkFail;
    // An empty std::function throws when called, and the field is empty whenever nobody is
    // listening.
    if (cb) cb();
}
