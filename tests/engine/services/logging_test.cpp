/*
 * Checks the log setup and the capture helper used by other tests. InitLogging is given a
 * temporary folder and the results are read back from disk or from captured stderr, while
 * LogCapture is checked through the lines it collects. Both act on spdlog's default logger, which
 * the whole process shares, so order and scope matter throughout.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include "TestSupport.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Logging.h"

namespace {

using engine::LogCapture;
using engine::LogLine;
using testing::ElementsAre;
using testing::HasSubstr;

// Korean text takes several bytes per character in UTF-8, so re-encoding or cutting by bytes would
// show.
constexpr const char* kKoreanLine = "SoundManager: Dic 내에 동일한 인스턴스가 존재합니다.";

std::string ReadAll(const std::filesystem::path& path) {
    // Binary mode and raw buffer iterators keep each byte, including whitespace and line ends.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// InitLogging replaces the process-wide logger; put the old one back for the next test.
class EngineLog : public testing::Test {
protected:
    // Runs before tmp_ is destroyed, so the default logger no longer points into the folder by
    // then.
    void TearDown() override { spdlog::set_default_logger(previous_); }
    TempDir tmp_;

private:
    // Initialised while the fixture is constructed, before a test body can call InitLogging, so it
    // holds the logger to restore.
    std::shared_ptr<spdlog::logger> previous_ = spdlog::default_logger();
};

TEST_F(EngineLog, WritesTheFileInTheDataFolderWithUtf8Untouched) {
    engine::InitLogging(tmp_.path());
    spdlog::info(kKoreanLine);
    // Messages may still sit in a buffer; without the flush the file could be read too early.
    spdlog::default_logger()->flush();

    const std::string written = ReadAll(tmp_.path() / engine::kLogFileName);
    EXPECT_THAT(written, HasSubstr(std::string(" I ") + kKoreanLine + "\n"));
}

TEST_F(EngineLog, RotatesIntoOneBackupFile) {
    engine::InitLogging(tmp_.path());
    const std::string filler(1000, 'x');
    testing::internal::CaptureStderr();  // megabytes of filler are noise on the console
    // Counts message bytes only, so the real output exceeds three times the limit. That forces at
    // least two rotations, and a second backup would exist if more than one were kept.
    for (std::size_t written = 0; written < 3 * engine::kLogFileMaxBytes; written += 1000) {
        spdlog::info(filler);
    }
    spdlog::default_logger()->flush();
    testing::internal::GetCapturedStderr();

    EXPECT_TRUE(std::filesystem::exists(tmp_.path() / "icecream.log"));
    EXPECT_TRUE(std::filesystem::exists(tmp_.path() / "icecream.1.log"));
    EXPECT_FALSE(std::filesystem::exists(tmp_.path() / "icecream.2.log"));
    EXPECT_LE(std::filesystem::file_size(tmp_.path() / "icecream.1.log"),
              engine::kLogFileMaxBytes);
}

TEST_F(EngineLog, UnwritableFileFallsBackToStderrAndSaysWhy) {
    // A regular file used as the folder: no log file can be opened beneath it, whatever the user's
    // permissions.
    const auto notAFolder = tmp_.path() / "plain-file";
    std::ofstream(notAFolder) << "x";

    // Capture starts before InitLogging, because the explanation for the fallback is written
    // during that call.
    testing::internal::CaptureStderr();
    engine::InitLogging(notAFolder);
    spdlog::info("still logging");
    const std::string stderrText = testing::internal::GetCapturedStderr();

    EXPECT_THAT(stderrText, HasSubstr((notAFolder / engine::kLogFileName).string()));
    EXPECT_THAT(stderrText, HasSubstr("still logging"));
}

TEST(LogCapture, KeepsMessagesWithLevelsAndStopsWhenDestroyed) {
    std::vector<LogLine> kept;
    {
        LogCapture capture;
        spdlog::warn("refused {}", "ftp://x");
        spdlog::info(kKoreanLine);
        // Taken while the capture is alive; the message logged after the block must not turn up in
        // it.
        kept = capture.lines();
    }
    spdlog::info("after the capture");

    EXPECT_THAT(kept, ElementsAre(LogLine{spdlog::level::warn, "refused ftp://x"},
                                  LogLine{spdlog::level::info, kKoreanLine}));
}

TEST(LogCapture, NestedCapturesBothSeeInnerMessages) {
    LogCapture outer;
    spdlog::info("one");
    {
        LogCapture inner;
        spdlog::info("two");
        // The inner capture starts empty and sees only "two", while the outer one keeps receiving
        // during and after it.
        EXPECT_THAT(inner.texts(), ElementsAre("two"));
    }
    spdlog::info("three");

    EXPECT_THAT(outer.texts(), ElementsAre("one", "two", "three"));
}

}  // namespace
