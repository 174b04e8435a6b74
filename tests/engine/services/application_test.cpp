/*
 * Exercises the static Application calls: opening web addresses, asking to quit, and reporting
 * facts about the platform. The OpenUrl fixture swaps the desktop opener for one that records
 * addresses, so a test can tell what got through, and LogCapture shows the warnings for what was
 * refused. The opener, the quit request and the failure text are static state that outlives a
 * single test. The fixture therefore puts the opener back, and the quit tests call ResetQuit
 * before they start and again at the end.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/Application.h"
#include "engine/services/LogCapture.h"

namespace {

using engine::Application;
using engine::LogLine;
using testing::ElementsAre;
using testing::IsEmpty;

// Records what would have reached the browser, and puts the desktop opener back.
class OpenUrl : public testing::Test {
protected:
    void SetUp() override {
        // With the run marked, the desktop opener refuses addresses once TearDown or a test puts
        // it back, so no browser starts.
        Application::MarkTestRun();
        Application::SetUrlOpener([this](const std::string& address) {
            opened_.push_back(address);
            return openerAnswer_;
        });
    }
    // The recording opener captures this fixture by pointer, so it has to be replaced before the
    // fixture is destroyed.
    void TearDown() override { Application::SetUrlOpener(nullptr); }

    std::vector<std::string> opened_;
    // Read when an address is opened, not when the opener is set, so a test can still change it
    // after SetUp.
    bool openerAnswer_ = true;
};

TEST_F(OpenUrl, WebAddressGoesToTheOpenerUnchanged) {
    engine::LogCapture log;
    // The upper-case scheme is accepted as https, and the capitals in scheme and host reach the
    // opener as they were written.
    EXPECT_TRUE(Application::OpenURL("HTTPS://Example.com/a?b=c#d"));
    EXPECT_THAT(opened_, ElementsAre("HTTPS://Example.com/a?b=c#d"));
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(OpenUrl, OpenerFailureIsReported) {
    openerAnswer_ = false;
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
}

TEST_F(OpenUrl, RefusedAddressNeverReachesTheOpenerAndIsLoggedOnOneLine) {
    engine::LogCapture log;
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("https://x\n.example.com"));

    EXPECT_THAT(opened_, IsEmpty());
    EXPECT_THAT(log.lines(),
                ElementsAre(LogLine{spdlog::level::warn,
                                    "Application.OpenURL: refused \"file:///etc/passwd\": only "
                                    "http and https addresses open"},
                            LogLine{spdlog::level::warn,
                                    "Application.OpenURL: refused \"https://x\\x0a.example.com\": "
                                    "only http and https addresses open"}));
}

TEST_F(OpenUrl, TheDesktopOpenerRefusesEveryAddressInATestRun) {
    ASSERT_TRUE(Application::IsTestRun());
    // Null brings back the desktop opener, which is the one under test here.
    Application::SetUrlOpener(nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(Application::OpenURL("https://example.org/icecream"));
    EXPECT_THAT(log.lines(),
                ElementsAre(LogLine{spdlog::level::warn,
                                    "Application.OpenURL: refused: a test run never opens the "
                                    "browser"}));
}

TEST(Quit, RequestIsSeenUntilReset) {
    Application::ResetQuit();
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ResetQuit();
    EXPECT_FALSE(Application::QuitRequested());
}

TEST(Quit, AFailureQuitsKeepsTheFirstReasonAndLogsEach) {
    engine::LogCapture log;
    Application::ResetQuit();
    Application::Fail("data broken");
    Application::Fail("later trouble");
    EXPECT_TRUE(Application::QuitRequested());
    // The second Fail reaches the log but does not replace the stored reason.
    EXPECT_EQ(Application::failure(), "data broken");
    EXPECT_THAT(log.errors(), ElementsAre("data broken", "later trouble"));
    Application::ResetQuit();
    // ResetQuit clears the failure text along with the request, so neither leaks into a later
    // test.
    EXPECT_EQ(Application::failure(), "");
}

TEST(PlatformFacts, DescribeThisLinuxDesktop) {
    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::LinuxPlayer);

    const std::string model = Application::deviceModel();
    EXPECT_FALSE(model.empty());
    EXPECT_EQ(model.find('\n'), std::string::npos);

    const std::string os = Application::operatingSystem();
    EXPECT_TRUE(os.starts_with("Linux ")) << os;
}

}  // namespace
