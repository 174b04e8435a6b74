#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/services/LogCapture.h"
#include "engine/settings/Settings.h"
#include "support/TempDir.h"

using engine::Settings;

namespace {

// The text's length swings so the file grows and shrinks from one write to the next.
std::string Text(int step) {
    const auto length = static_cast<size_t>(static_cast<long long>(step) * 7919 % 20000);
    return std::string(length, static_cast<char>('a' + step % 26)) + std::to_string(step);
}

// Everything the writer holds after its step `step`, including a key that comes and goes.
void ApplyStep(Settings& settings, int step) {
    settings.SetInt("step", step);
    settings.SetString("text", Text(step));
    if (step % 3 == 0) {
        settings.DeleteKey("sometimes");
    } else {
        settings.SetInt("sometimes", -step);
    }
}

void ExpectStep(const Settings& settings, int step) {
    EXPECT_EQ(settings.GetInt("step", -1), step);
    EXPECT_EQ(settings.GetString("text"), Text(step));
    EXPECT_EQ(settings.HasKey("sometimes"), step % 3 != 0);
    EXPECT_EQ(settings.GetInt("sometimes"), step % 3 != 0 ? -step : 0);
}

// Runs in the child: steps and flushes as fast as it can, reporting each step once flushed.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Settings settings(file);
    for (int step = settings.GetInt("step", 0) + 1;; ++step) {
        ApplyStep(settings, step);
        settings.Flush();
        if (settings.Dirty()) _exit(2);
        if (write(reportFd, &step, sizeof step) != sizeof step) _exit(3);
    }
}

}  // namespace

TEST(SettingsCrash, AKillAtAnyMomentLeavesTheLastOrTheNextFlushedState) {
    TempDir dir;
    const auto file = dir / "settings.json";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);

    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int report[2];
        ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(report[0]);
            RunWriter(file, report[1]);
        }
        close(report[1]);

        int lastFlushed = 0;
        // The first report shows the writer is up and in its loop.
        const bool started = read(report[0], &lastFlushed, sizeof lastFlushed) > 0;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        for (int step; read(report[0], &step, sizeof step) == sizeof step;) lastFlushed = step;
        close(report[0]);
        ASSERT_TRUE(started) << "the writer ended before its first flush, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer failed by itself, status " << status;

        engine::LogCapture log;
        const Settings loaded(file);
        ASSERT_TRUE(log.errors().empty()) << log.errors()[0];
        // The kill may land after a rename but before the report of that step.
        const int step = loaded.GetInt("step", -1);
        EXPECT_TRUE(step == lastFlushed || step == lastFlushed + 1)
            << "file holds step " << step << ", last reported " << lastFlushed;
        ExpectStep(loaded, step);
    }
}
