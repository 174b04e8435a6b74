// Page messages from a fuzzer: whatever the page sends, nothing crashes, and a message that
// is not a {"key": text, "value": text} record (or is too long) changes nothing at all.
// Addresses the page asks to open ("url", "cs") are only recorded: the browser never starts.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Application.h"
#include "launcher/KelvanoLauncher.h"
#include "launcher/KelvanoWebview.h"

namespace {

// Replaces the browser and counts what is asked of it, so such a call shows as a difference
// between two snapshots. InitializeWebview and GetVisibility do not count.
class FuzzWebview : public KelvanoWebview {
public:
    using KelvanoWebview::KelvanoWebview;
    std::size_t calls = 0;
    bool visible = false;
    bool InitializeWebview(const std::string&, int) override { return true; }
    void SetMargins(int, int, int, int) override { ++calls; }
    void OnFullScreen() override { ++calls; }
    void SetVisibility(bool v) override {
        visible = v;
        ++calls;
    }
    bool GetVisibility() override { return visible; }
    void EvaluateJS(const std::string&) override { ++calls; }
};

// States the message rule on its own, without asking OnPageMessage. "value" may be missing or
// null, but a number there fails; the size limit applies to the raw bytes.
bool WellFormed(std::string_view text) {
    if (text.size() > KelvanoWebview::kMaxMessageBytes) return false;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    const auto key = json.find("key");
    const auto value = json.find("value");
    if (key == json.end() || !key->is_string()) return false;
    if (value != json.end() && !value->is_string() && !value->is_null()) return false;
    const auto hasNul = [](const std::string& s) { return s.find('\0') != std::string::npos; };
    return !hasNul(key->get<std::string>()) &&
           !(value != json.end() && value->is_string() && hasNul(value->get<std::string>()));
}

std::size_t opened = 0;  // addresses the recording opener took

// The defaulted comparison covers each member, so a field added here joins the check once Take
// fills it, in the same order.
struct Snapshot {
    Kelvano_State state;
    std::size_t calls, opened;
    bool token, accountNo;
    std::vector<int> links;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const KelvanoLauncher& lc, const FuzzWebview& view) {
    return {lc.cur_state,     view.calls,           opened,
            lc.bRecivedToken, lc.bRecivedAccountNO, lc.AccountLinks};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The launcher owns the view, so the raw pointer holds only while _webView is not replaced.
    // The recording opener is set before the launcher is initialized.
    static FuzzWebview* view = [] {
        spdlog::set_level(spdlog::level::off);  // every message logs a line
        engine::Application::MarkTestRun();
        engine::Application::SetUrlOpener([](const std::string&) {
            ++opened;
            return true;
        });
        KelvanoLauncher::Initialize("fuzz", Kelvano_Option::FULL_OPTION, 23);
        auto owned = std::make_unique<FuzzWebview>(KelvanoLauncher::Instance());
        FuzzWebview* raw = owned.get();
        KelvanoLauncher::Instance()._webView = std::move(owned);
        return raw;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    KelvanoLauncher& lc = KelvanoLauncher::Instance();
    const Snapshot before = Take(lc, *view);
    view->OnPageMessage(text);
    // The check goes one way: a well-formed message may change the state or leave it. "[1]" is no
    // object, so a single counted call after it traps.
    if (!WellFormed(text) && !(Take(lc, *view) == before)) __builtin_trap();
    return 0;
}
