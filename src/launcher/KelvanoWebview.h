#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "launcher/KelvanoTypes.h"

class KelvanoLauncher;

// The page's side of the portal: shows it, runs JavaScript in it and turns its messages into
// launcher calls.
class KelvanoWebview {
public:
    using MessageJson = ::MessageJson;

    // Longer page messages are refused whole: nothing the page sends needs more.
    static constexpr std::size_t kMaxMessageBytes = 16 * 1024;

    explicit KelvanoWebview(KelvanoLauncher& owner) : _owner(&owner) {}
    virtual ~KelvanoWebview() = default;

    virtual bool InitializeWebview(const std::string& pid, int option) = 0;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void OnFullScreen() = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual bool GetVisibility() = 0;
    virtual void EvaluateJS(const std::string& js) = 0;

    // One message as the page sent it: parsed, checked and dispatched. A message that is not
    // a {"key": text, "value": text} record, or is too long, changes nothing and is logged
    // once (without its text).
    void OnPageMessage(std::string_view text);
    // Logs the key and acts on it by the page-message table.
    void OnJSCallback(const MessageJson& msg);
    // A page load failed.
    void OnError();

protected:
    KelvanoLauncher* _owner;

private:
    void Dispatch(const MessageJson& msg);
};
