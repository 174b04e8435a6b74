/*
 * Checks the offer wall's event log, which appends one JSON object per line, and the process-wide
 * current wall that callers go through. Tests write with OfferWallEventLog and read the file back,
 * parsing each line where content matters. Without a file-backed wall installed, the current one
 * only writes to the ordinary log.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestSupport.h"
#include "engine/services/LogCapture.h"
#include "engine/services/OfferWall.h"
#include "engine/services/OfferWallEventLog.h"

namespace {

using engine::LogLine;
using engine::OfferWall;
using engine::OfferWallEventLog;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// A file that cannot be opened yields an empty list, so a missing log shows up as a wrong line
// count.
std::vector<std::string> LinesOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class OfferWallLog : public testing::Test {
protected:
    TempDir tmp_;
    // Built from tmp_, so it must stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path file_ = tmp_.path() / engine::kOfferWallLogFileName;
};

TEST_F(OfferWallLog, AppendsJsonLinesAcrossInstances) {
    // An entry from an earlier run; it must survive, which shows that opening appends instead of
    // truncating.
    std::ofstream(file_) << R"({"t":"2020-01-01T00:00:00.000Z","user_level":1})" << '\n';
    {
        OfferWallEventLog wall(file_);
        EXPECT_EQ(wall.path(), file_);
        wall.SetUserLevel(3);
        wall.SendEvent("STAGE_03", 0);
    }
    OfferWallEventLog(file_).SendEvent("STAGE_04", 120);

    const auto lines = LinesOf(file_);
    // One line already there, two from the first instance and one from the second. ASSERT stops
    // here if the count is off.
    ASSERT_EQ(lines.size(), 4u);
    std::vector<json> entries;
    for (const auto& line : lines) {
        // The expression must match the whole line, so it also fixes t as the first key, with
        // milliseconds and a Z for UTC.
        EXPECT_THAT(line, MatchesRegex(R"(\{"t":"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:)"
                                       R"([0-9]{2}\.[0-9]{3}Z",.*\})"));
        entries.push_back(json::parse(line));
        // The time differs on each run; with its format checked, it is removed so that the rest
        // can be compared exactly.
        entries.back().erase("t");
    }
    EXPECT_THAT(entries, ElementsAre(json{{"user_level", 1}}, json{{"user_level", 3}},
                                     json{{"event", "STAGE_03"}, {"value", 0}},
                                     json{{"event", "STAGE_04"}, {"value", 120}}));
}

TEST_F(OfferWallLog, EachLineIsOnDiskBeforeTheNextCall) {
    OfferWallEventLog wall(file_);
    wall.SendEvent("STAGE_01", 0);
    // Read while wall is still open, so the line must have been flushed by SendEvent and not by
    // the destructor.
    EXPECT_EQ(LinesOf(file_).size(), 1u);
    wall.SetUserLevel(2);
    EXPECT_EQ(LinesOf(file_).size(), 2u);
}

TEST_F(OfferWallLog, NamesAreEscapedAndKeptExactly) {
    // The quotes, the newline and the JSON-like tail would break the line format or forge a field
    // if written unescaped.
    const std::string tricky = "보상 \"quoted\"\n{\"value\":9}";
    OfferWallEventLog(file_).SendEvent(tricky, -1);

    const auto lines = LinesOf(file_);
    // A raw newline in the name would give two lines here.
    ASSERT_EQ(lines.size(), 1u);
    const json entry = json::parse(lines[0]);
    EXPECT_EQ(entry["event"], tricky);
    EXPECT_EQ(entry["value"], -1);
}

TEST_F(OfferWallLog, LevelOutsideTheRangeIsRecordedAndWarned) {
    engine::LogCapture log;
    OfferWallEventLog(file_).SetUserLevel(12);

    // The value is stored as 12, not clamped to 9; the range check only adds a warning.
    EXPECT_EQ(json::parse(LinesOf(file_).at(0))["user_level"], 12);
    EXPECT_THAT(log.lines(), ElementsAre(LogLine{
                                 spdlog::level::warn,
                                 "OfferWall: user level 12 is outside 0..9; recorded as given"}));
}

TEST_F(OfferWallLog, UnopenableFileIsAClearError) {
    try {
        // The constructor itself must throw, so the failure appears at start-up and not at the
        // first event.
        OfferWallEventLog wall(tmp_.path());  // a folder, not a file
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr(tmp_.path().string()));
    }
}

TEST_F(OfferWallLog, CurrentLogsUntilOneIsSetAndAfterItIsCleared) {
    engine::LogCapture log;
    // Nothing is installed yet, but Current still returns a usable object whose calls go to the
    // log.
    OfferWall::Current().SetUserLevel(4);

    OfferWall::SetCurrent(std::make_unique<OfferWallEventLog>(file_));
    OfferWall::Current().SendEvent("STAGE_02", 5);
    // Null goes back to the logging wall. It also keeps the file-backed one from leaking into
    // later tests.
    OfferWall::SetCurrent(nullptr);
    OfferWall::Current().SendEvent("STAGE_05", 1);

    EXPECT_EQ(LinesOf(file_).size(), 1u);
    // STAGE_02 is absent because it went to the file, so an event reaches one destination, not
    // both.
    EXPECT_THAT(log.texts(),
                ElementsAre("OfferWall: user level 4", "OfferWall: event STAGE_05 = 1"));
}

}  // namespace
