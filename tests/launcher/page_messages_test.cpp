// Every page message of the bridge, and what a malformed one does (nothing).
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/services/WebAddress.h"
#include "launcher/KelvanoToast.h"
#include "launcher/LauncherFixture.h"

namespace {

// The answer expected for the oAuth rows below, whatever their value, including one that is not a
// number.
constexpr const char* kRs1 = "window.Kelvano.onOAuthJavaResponse('{\"rs\":1}')";

// One message and its expected effects. An empty scripts or opened list is a check too: the
// message must send nothing to the page or open no address.
struct MessageCase {
    // Also becomes the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    const char* key;
    const char* value;
    // Optional set-up, run after the launcher is put in MAIN and before the message is sent. An
    // empty function is skipped.
    std::function<void(LauncherTest&)> before;
    // What must hold afterwards; scripts are the JavaScript calls sent back to the page.
    std::function<bool()> holds;
    std::vector<std::string> scripts;
    std::vector<std::string> opened;
};

// LauncherTest already brings the test base class, so only the parameter interface is added.
class PageMessageTest : public LauncherTest, public ::testing::WithParamInterface<MessageCase> {
public:
    // Static because the table's lambdas are built before a fixture exists and so cannot capture
    // one. They count calls through the class instead, and the jwt rows borrow the logouts
    // counter.
    static inline int logouts = 0, maintenance = 0;
};

TEST_P(PageMessageTest, ReachesItsOperation) {
    const MessageCase& c = GetParam();
    // The counters outlive a single test, so without this a row would start with the calls counted
    // by an earlier one.
    logouts = maintenance = 0;
    // Gives NoChange a known state to compare with.
    launcher().SetKelvanoState(Kelvano_State::MAIN);
    page->visibilityCalls.clear();
    if (c.before) c.before(*this);
    // Capture starts after the set-up step. The logout row sends an "ano" message there, and its
    // log line would otherwise come first and fail the check on the front entry.
    engine::LogCapture log;
    Send(c.key, c.value);
    EXPECT_TRUE(c.holds()) << c.name;
    EXPECT_EQ(page->scripts, c.scripts);
    EXPECT_EQ(opened, c.opened);
    // Stops the test here if nothing was logged, since front() on an empty list is undefined.
    ASSERT_FALSE(log.texts().empty());
    EXPECT_EQ(log.texts().front(), std::string("On Kelvano Command : ") + c.key);
    // The token and jwt rows carry this marker in their values, so finding it in a log line means
    // that a message's value was written out. Only the key may appear.
    for (const auto& line : log.texts()) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

KelvanoLauncher& L() { return KelvanoLauncher::Instance(); }
// Covers the state and the linked accounts only. Replies to the page and opened addresses are
// compared separately with the row's lists.
bool NoChange() { return L().cur_state == Kelvano_State::MAIN && L().AccountLinks.empty(); }

INSTANTIATE_TEST_SUITE_P(
    Table, PageMessageTest,
    ::testing::Values(
        MessageCase{"state",
                    "state",
                    "hide",
                    {},
                    [] { return L().cur_state == Kelvano_State::HIDE; },
                    {},
                    {}},
        MessageCase{
            "tok",
            "tok",
            "s3cret",
            {},
            [] { return KelvanoLauncher::GetAccountToken() == "s3cret" && L().bRecivedToken; },
            {},
            {}},
        MessageCase{
            "ano",
            "ano",
            "1234",
            {},
            [] { return KelvanoLauncher::GetAccountNo() == "1234" && L().bRecivedAccountNO; },
            {},
            {}},
        MessageCase{"nic",
                    "nic",
                    "Mia",
                    {},
                    [] { return KelvanoLauncher::GetAccountNickName() == "Mia"; },
                    {},
                    {}},
        MessageCase{"jwt_runs_the_waiting_callback",
                    "jwt",
                    "s3cret.jwt",
                    [](LauncherTest&) { L().callbackJWT = [] { ++PageMessageTest::logouts; }; },
                    [] { return PageMessageTest::logouts == 1 && !L().callbackJWT; },
                    {},
                    {}},
        MessageCase{"jwt_error_still_runs_the_callback",
                    "jwt",
                    "error",
                    [](LauncherTest&) { L().callbackJWT = [] { ++PageMessageTest::logouts; }; },
                    [] { return PageMessageTest::logouts == 1; },
                    {},
                    {}},
        MessageCase{"links",
                    "links",
                    "[1,3]",
                    {},
                    [] {
                        return L().AccountLinks == std::vector<int>{1, 3};
                    },
                    {},
                    {}},
        MessageCase{"links_not_an_array", "links", "1]}, {\"array\": [2", {}, NoChange, {}, {}},
        MessageCase{"links_of_the_int_range",
                    "links",
                    "[2147483647,-2147483648]",
                    {},
                    [] {
                        return L().AccountLinks ==
                               std::vector<int>{std::numeric_limits<int>::max(),
                                                std::numeric_limits<int>::min()};
                    },
                    {},
                    {}},
        // Out of range, a link would wrap silently (4294967297 became 1).
        MessageCase{"links_past_int", "links", "[2,4294967297]", {}, NoChange, {}, {}},
        MessageCase{"links_past_int_max", "links", "[2147483648]", {}, NoChange, {}, {}},
        MessageCase{"links_below_int_min", "links", "[-2147483649]", {}, NoChange, {}, {}},
        MessageCase{"links_past_uint64", "links", "[18446744073709551616]", {}, NoChange, {}, {}},
        MessageCase{"logout",
                    "logout",
                    "",
                    [](LauncherTest& t) {
                        t.Send("ano", "9");
                        L().callbackLogOut = [] { ++PageMessageTest::logouts; };
                    },
                    [] {
                        return L().cur_state == Kelvano_State::NEED_LOGIN &&
                               PageMessageTest::logouts == 1 &&
                               KelvanoLauncher::GetAccountNo() == "-";
                    },
                    {},
                    {}},
        MessageCase{"hide",
                    "hide",
                    "",
                    {},
                    [] { return !static_cast<RecordingWebview&>(*L()._webView).visible; },
                    {},
                    {}},
        MessageCase{"toast",
                    "toast",
                    "hello",
                    {},
                    [] { return engine::GameObject::Find(KelvanoToast::kObjectName) != nullptr; },
                    {},
                    {}},
        MessageCase{"url_https",
                    "url",
                    "https://example.org/a?b=1",
                    {},
                    NoChange,
                    {},
                    {"https://example.org/a?b=1"}},
        MessageCase{"url_javascript_refused", "url", "javascript:alert(1)", {}, NoChange, {}, {}},
        MessageCase{"url_file_refused", "url", "file:///etc/passwd", {}, NoChange, {}, {}},
        MessageCase{
            "oAuth_google_answers_failure_on_the_desktop", "oAuth", "2", {}, NoChange, {kRs1}, {}},
        MessageCase{"oAuth_apple", "oAuth", "6", {}, NoChange, {kRs1}, {}},
        MessageCase{"oAuth_other", "oAuth", "3", {}, NoChange, {kRs1}, {}},
        MessageCase{"oAuth_not_a_number", "oAuth", "2x", {}, NoChange, {kRs1}, {}},
        MessageCase{"auth", "auth", "cleargoogle", {}, NoChange, {}, {}},
        MessageCase{"server_maintenance",
                    "server",
                    "maintenance",
                    [](LauncherTest&) {
                        L().callbackServerMaintenance = [] { ++PageMessageTest::maintenance; };
                    },
                    [] { return PageMessageTest::maintenance == 1; },
                    {},
                    {}},
        MessageCase{"server_other",
                    "server",
                    "up",
                    [](LauncherTest&) {
                        L().callbackServerMaintenance = [] { ++PageMessageTest::maintenance; };
                    },
                    [] { return PageMessageTest::maintenance == 0; },
                    {},
                    {}},
        MessageCase{"screenshot_without_template",
                    "screenshot",
                    "",
                    {},
                    [] { return engine::GameObject::Find("KELVANO CAPTURE") == nullptr; },
                    {},
                    {}},
        MessageCase{"terms_show_a_hidden_page",
                    "Termsofuse",
                    "",
                    [](LauncherTest& t) { t.page->visible = false; },
                    [] { return static_cast<RecordingWebview&>(*L()._webView).visible; },
                    {},
                    {}},
        MessageCase{"nick_box_shows_a_hidden_page",
                    "NickSetBox",
                    "",
                    [](LauncherTest& t) { t.page->visible = false; },
                    [] { return static_cast<RecordingWebview&>(*L()._webView).visible; },
                    {},
                    {}},
        MessageCase{"chat", "chat", "x", {}, NoChange, {}, {}},
        MessageCase{"chat_image", "chat_image", "x", {}, NoChange, {}, {}},
        MessageCase{"unknown_key", "State", "hide", {}, NoChange, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole address is compared, so a changed parameter order fails as well as a wrong value.
// Parameters without a value stay in the address with nothing after the equals sign, as cver and
// uno show.
TEST_F(LauncherTest, CsOpensTheSupportPageWithItsParametersInOrder) {
    launcher().strCustomerUrl = "https://help.example/cs";
    // The space and the ampersand test the encoding: left raw, the ampersand would end the ano
    // parameter early. "12 & 3" has to become 12%20%26%203.
    Send("ano", "12 & 3");
    Send("cs", "");
    // Device model and system name differ between machines, so their expected text is computed
    // with the encoder, while the account number's encoded form is written out by hand.
    const auto enc = engine::EncodeQueryComponent;
    const std::vector<std::string> expected{
        "https://help.example/cs?device=" + enc(engine::Application::deviceModel()) + "&osver=" +
        enc(engine::Application::operatingSystem()) + "&pid=icecream&cver=&ano=12%20%26%203&uno="};
    EXPECT_EQ(opened, expected);
}

// Here text is the complete message as the page would send it, unlike the table above, where key
// and value are given separately.
struct Malformed {
    const char* name;
    std::string text;
};

class MalformedMessageTest : public LauncherTest,
                             public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedMessageTest, ChangesNothingAndIsLoggedOnce) {
    launcher().SetKelvanoState(Kelvano_State::MAIN);
    // Drops whatever the move to MAIN recorded, so that the emptiness check below concerns the
    // message alone.
    page->visibilityCalls.clear();
    engine::LogCapture log;
    Send(GetParam().text);
    // Exactly one entry: a malformed message is neither dropped silently nor reported twice. The
    // captured lines are printed on failure.
    EXPECT_EQ(log.texts().size(), 1u) << ::testing::PrintToString(log.texts());
    EXPECT_EQ(launcher().cur_state, Kelvano_State::MAIN);
    // "-" is the value of a token that was never received. It matters for the "tok" rows, whose
    // number, oversized text or embedded NUL must not be stored even in part.
    EXPECT_EQ(KelvanoLauncher::GetAccountToken(), "-");
    EXPECT_FALSE(launcher().bRecivedToken);
    EXPECT_TRUE(page->scripts.empty());
    EXPECT_TRUE(page->visibilityCalls.empty());
    EXPECT_TRUE(opened.empty());
}

// Several rows are valid JSON and are refused for their content. The oversized one is well formed
// but has a value of 20000 characters. In the last two the doubled backslash leaves a JSON escape
// in the message, which becomes a real NUL or line break only once it is parsed.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedMessageTest,
    ::testing::Values(Malformed{"empty", ""}, Malformed{"not_json", "state=hide"},
                      Malformed{"truncated", "{\"key\":\"state\",\"value\":\"hi"},
                      Malformed{"array", "[\"state\",\"hide\"]"}, Malformed{"string", "\"hide\""},
                      Malformed{"no_key", "{\"value\":\"hide\"}"},
                      Malformed{"key_not_text", "{\"key\":5,\"value\":\"hide\"}"},
                      Malformed{"value_not_text", "{\"key\":\"state\",\"value\":{\"x\":1}}"},
                      Malformed{"value_a_number", "{\"key\":\"tok\",\"value\":12}"},
                      Malformed{"oversized",
                                "{\"key\":\"tok\",\"value\":\"" + std::string(20000, 'a') + "\"}"},
                      Malformed{"token_with_nul", "{\"key\":\"tok\",\"value\":\"a\\u0000b\"}"},
                      Malformed{"key_with_line_break",
                                "{\"key\":\"state\\n[KELVANO] fake\",\"value\":\"hide\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(LauncherTest, AToastShowsForTwoSecondsAndANewOneReplacesIt) {
    // Counts by walking the objects, because Find returns a single object and could not tell one
    // toast from two.
    const auto toasts = [] {
        int n = 0;
        for (auto* go : engine::GameObject::FindGameObjectsWithTag("Untagged"))
            n += go->name() == KelvanoToast::kObjectName;
        return n;
    };
    Send("toast", "one");
    game.Step();
    Send("toast", "two");
    // The first toast has to be gone by the end of this frame, not merely covered by the second.
    game.Step();
    EXPECT_EQ(toasts(), 1);
    game.RunFor(1.9f);
    EXPECT_EQ(toasts(), 1);
    // Brings the time since the second toast to about 2.1 s. Checking at 1.9 and 2.1 brackets the
    // two seconds without depending on the exact frame.
    game.RunFor(0.2f);
    EXPECT_EQ(toasts(), 0);
}

TEST(ToastText, IsCutAfterTwoHundredCharactersWithAnEllipsis) {
    const std::string hangul = "가";  // three bytes, one character
    std::string manyHangul;
    for (int i = 0; i < 300; ++i) manyHangul += hangul;
    const std::pair<std::string, std::string> cases[] = {
        {"short", "short"},
        {std::string(200, 'x'), std::string(200, 'x')},
        {std::string(201, 'x'), std::string(200, 'x') + "…"},
        {std::string(16000, 'x'), std::string(200, 'x') + "…"},
        {manyHangul, manyHangul.substr(0, 200 * hangul.size()) + "…"},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(KelvanoToast::Bounded(message), shown) << message.size();
}

}  // namespace
