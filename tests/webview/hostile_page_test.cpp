// The portal served from a server on this machine, and what a hostile page or frame tries
// there: nothing of it reaches the game, and the portal's own page goes on speaking.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/credentials/CredentialStore.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/Text.h"
#include "launcher/KelvanoToast.h"
#include "webview/PortalFixture.h"

// Serves the portal page over HTTP from a child process and checks that a frame, a navigation, a
// download or an odd message cannot change what the launcher holds beyond what the portal's page
// itself may send. StartServed brings up the server, then the game, and waits until the page has
// spoken. A test then runs script in the page, waits through the server's request log or the
// driver, and looks at the nickname, the captured log or the keyring. Most checks are for
// something that did not happen, so four of the five tests end with a message that must get
// through.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Asks for a splash of an hour, far beyond any wait in these tests, so that the page does not move
// on in the middle of one.
constexpr const char* kWaiting = "{requireAccount: false, splashSeconds: 3600, bannerSeconds: 1}";

// tests/webview/hostile_server.py, for one test.
class HostileServer {
public:
    // Starts the server with its stdout on a pipe and blocks until it has printed its port as a
    // decimal number. On failure the port stays 0, which StartServed checks.
    HostileServer(const fs::path& portal, const fs::path& requestLog) : log_(requestLog) {
        // Named strings because argv needs writable char pointers, and these must stay valid until
        // posix_spawn returns.
        std::string python = "/usr/bin/python3", script = ICECREAM_TEST_HOSTILE_SERVER,
                    portalArg = portal, logArg = requestLog;
        char* argv[] = {python.data(), script.data(), portalArg.data(), logArg.data(), nullptr};
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        // posix_spawn returns an error number instead of setting pid_ reliably, so pid_ goes back
        // to 0 and the destructor has nothing to stop.
        if (posix_spawn(&pid_, python.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its own write end before reading: with it open, a child that died
        // without printing would leave fscanf waiting forever instead of seeing the end of the
        // pipe.
        close(fds[1]);
        FILE* out = fdopen(fds[0], "r");
        if (out && std::fscanf(out, "%d", &port_) != 1) port_ = 0;
        if (out) std::fclose(out);
    }
    ~HostileServer() {
        // Passing 0 to kill would signal the whole process group, the test included.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Reaps the child, so no zombie is left and the server has ended before the next test
        // starts.
        waitpid(pid_, nullptr, 0);
    }

    int port() const { return port_; }
    // The portal's origin, and the same server as another origin.
    std::string portal() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Origins are compared by host name as written, not by the address it resolves to, so one
    // server can play both sides.
    std::string elsewhere() const { return "http://localhost:" + std::to_string(port_); }
    // Reads the log afresh on each call and compares whole lines, so "/frame" does not match
    // "/frames". A log that does not exist yet counts as not asked.
    bool Asked(const std::string& path) const {
        std::ifstream in(log_);
        for (std::string line; std::getline(in, line);)
            if (line == path) return true;
        return false;
    }

private:
    fs::path log_;
    pid_t pid_ = 0;
    int port_ = 0;
};

class HostilePageTest : public PortalGateTest {
public:
    // The keyring outlives the test: what one test stores, the next would find.
    ~HostilePageTest() override {
        // The base destructor shuts the launcher down too, but only after this body, when the keys
        // would already have been cleared under a live launcher.
        KelvanoLauncher::Shutdown();
        for (const char* key : {"account_token", "json_web_token"})
            engine::CredentialStore().Clear(key);
    }
    void StartServed() {
        server = std::make_unique<HostileServer>(ICECREAM_TEST_GAME_ASSETS "/portal",
                                                 work / "requests.log");
        ASSERT_GT(server->port(), 0) << "the test server did not start";
        // An ASSERT in a helper only returns from that helper; this wrapper makes the caller stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(Start(kWaiting, server->portal()));
        ASSERT_TRUE(driver->RunUntil(
            [&] { return KelvanoLauncher::GetState() == Kelvano_State::INIT; }, 10))
            << "the served portal page never spoke";
    }
    // Waits until the server was asked for `path`, then lets the page act on it.
    void AwaitRequest(const std::string& path) {
        ASSERT_TRUE(driver->RunUntil([&] { return server->Asked(path); }, 5)) << path;
        // A logged request only proves that the server was asked. Without this extra second a test
        // could check for an effect before the answer had reached the page.
        driver->RunFor(1.0f);
    }
    static bool Logged(const engine::LogCapture& log, const std::string& line) {
        const auto texts = log.texts();
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }
    // The portal's own page still speaks.
    void ExpectThePortalStillSpeaks() {
        PagePosts("JSON.stringify({key: 'nic', value: 'still here'})");
        EXPECT_TRUE(driver->RunUntil(
            [] { return KelvanoLauncher::GetAccountNickName() == "still here"; }, 5));
        EXPECT_TRUE(PageVisible());
    }

    // Declared before server, so it is destroyed after it: the server is stopped while the folder
    // with its log still exists.
    TempDir work;
    std::unique_ptr<HostileServer> server;
};

TEST_F(HostilePageTest, AFrameFromAnotherOriginCannotSpeak) {
    ASSERT_NO_FATAL_FAILURE(StartServed());
    engine::LogCapture log;
    KelvanoLauncher::EvaluteJS("const f = document.createElement('iframe'); f.src = '" +
                               server->elsewhere() + "/frame'; document.body.appendChild(f);");
    ASSERT_NO_FATAL_FAILURE(AwaitRequest("/frame"));
    // Checked before ExpectThePortalStillSpeaks, which overwrites the nickname.
    EXPECT_NE(KelvanoLauncher::GetAccountNickName(), "framed");
    ExpectThePortalStillSpeaks();
}

TEST_F(HostilePageTest, TheMainFrameStaysOnThePortalAndNoWindowOpens) {
    ASSERT_NO_FATAL_FAILURE(StartServed());
    // Capturing starts after start-up, so state changes from the launch itself do not count below.
    engine::LogCapture log;
    KelvanoLauncher::EvaluteJS("window.open('" + server->elsewhere() + "/elsewhere')");
    KelvanoLauncher::EvaluteJS("location.href = '" + server->elsewhere() + "/elsewhere'");
    ASSERT_NO_FATAL_FAILURE(AwaitRequest("/elsewhere"));
    EXPECT_NE(KelvanoLauncher::GetAccountNickName(), "elsewhere");
    EXPECT_TRUE(Logged(log, "web view: refused a navigation away from the portal"));
    EXPECT_FALSE(Logged(log, "[KELVANO] SetKelvanoState : NONE"));  // no network-error path
    ExpectThePortalStillSpeaks();
}

TEST_F(HostilePageTest, NothingIsDownloadedAndTheTokenIsNeverWrittenDown) {
    // The process id makes the token differ between runs, so a file left by an earlier run does
    // not match.
    const std::string token = "tok-" + std::to_string(getpid()) + "-never-on-disk";
    // Stored before StartServed, so that the launcher can find it when it starts.
    ASSERT_EQ(engine::CredentialStore().Store("account_token", token),
              engine::CredentialStore::Status::Ok);
    ASSERT_NO_FATAL_FAILURE(StartServed());
    engine::LogCapture log;
    // A relative address stays on the portal's own origin, so the refusal is about the download
    // and not about leaving the portal.
    KelvanoLauncher::EvaluteJS("location.href = '/download'");
    ASSERT_NO_FATAL_FAILURE(AwaitRequest("/download"));
    EXPECT_TRUE(Logged(log, "web view: refused a download"));
    ExpectThePortalStillSpeaks();

    // Nothing under the home folder holds the download or the address with the token.
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    for (const auto& entry :
         fs::recursive_directory_iterator(home, fs::directory_options::skip_permission_denied)) {
        // Skips folders and also pipes and sockets, where reading could block.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(bytes.find(token), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find("downloaded-by-the-page"), std::string::npos) << entry.path();
    }
}

TEST_F(HostilePageTest, AMessageWithANulInsideIsRefusedWhole) {
    ASSERT_NO_FATAL_FAILURE(StartServed());
    engine::LogCapture log;
    // A raw NUL between two complete JSON objects. Read as a C string, the text would end after
    // the first object and set the nickname to "cut".
    PagePosts("'{\"key\":\"nic\",\"value\":\"cut\"}\\u0000{\"key\":\"nic\",\"value\":\"x\"}'");
    // JSON.stringify writes the NUL as the six characters of its escape, so this message passes as
    // plain text and the NUL appears only once the JSON is parsed. The text is 32 bytes long, the
    // size in the log line expected below.
    PagePosts("JSON.stringify({key: 'nic', value: 'a\\u0000b'})");
    driver->RunFor(1.0f);
    // Neither "cut" nor any part of the second value was taken.
    EXPECT_EQ(KelvanoLauncher::GetAccountNickName(), "-");
    EXPECT_TRUE(Logged(log, "web view: refused a page message with a NUL character"));
    EXPECT_TRUE(Logged(log, "[KELVANO] ignored a page message: a NUL character (32 bytes)"));
    ExpectThePortalStillSpeaks();
}

TEST_F(HostilePageTest, AFloodOfTokensAndAHugeToastLeaveTheGameResponsive) {
    ASSERT_NO_FATAL_FAILURE(StartServed());
    PagePosts("JSON.stringify({key: 'toast', value: 'x'.repeat(16000)})");
    KelvanoLauncher::EvaluteJS(
        "for (let i = 0; i < 200; ++i) window.webkit.messageHandlers.kelvano.postMessage("
        "JSON.stringify({key: 'tok', value: 'flood-' + i}))");
    // The loop posts flood-0 to flood-199, so seeing the last one means that the whole flood has
    // been worked through.
    ASSERT_TRUE(
        driver->RunUntil([] { return KelvanoLauncher::GetAccountToken() == "flood-199"; }, 10));
    driver->Step(2);
    // The keyring must end with the same token as the launcher, not with one from the middle of
    // the flood.
    const auto stored = engine::CredentialStore().Find("account_token");
    EXPECT_EQ(stored.value, "flood-199");
    engine::GameObject* toast = engine::GameObject::Find(KelvanoToast::kObjectName);
    ASSERT_NE(toast, nullptr);
    const auto* label = toast->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    // size() counts bytes. Each x is one byte, but the ellipsis takes three in UTF-8, so its size
    // is added to the limit.
    EXPECT_LE(label->text.size(), KelvanoToast::kMaxCharacters + std::string("…").size());
    EXPECT_TRUE(label->text.ends_with("…"));
}

}  // namespace
