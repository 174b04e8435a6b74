/*
 * Gives Settings files it must refuse and checks what becomes of them: the store starts empty, an
 * error is logged, and the old content moves to a sibling name so that the next Flush can write a
 * fresh file. Loading and its error reports happen in the constructor, so the tests that read the
 * log create the LogCapture before the Settings.
 */
#include <gtest/gtest.h>

#include "engine/services/LogCapture.h"
#include "engine/settings/Settings.h"
#include "support/TempDir.h"

using engine::Settings;

namespace {

struct BrokenFile {
    const char* name;
    // Written to disk as it stands and later compared byte for byte with the file that was set
    // aside.
    std::string bytes;
};

// Each would hold key "a" if it were read.
const BrokenFile kBrokenFiles[] = {
    {"not JSON", "a=1\n\x01\x02 garbage"},
    {"empty", ""},
    {"cut off mid-write", R"({"version": 1, "ints": {"a": 4)"},
    {"top level is an array", R"([{"a": 1}])"},
    {"version missing", R"({"ints": {"a": 1}, "strings": {}})"},
    {"unsupported version", R"({"version": 2, "ints": {"a": 1}, "strings": {}})"},
    {"version as text", R"({"version": "1", "ints": {"a": 1}, "strings": {}})"},
    {"strings missing", R"({"version": 1, "ints": {"a": 1}})"},
    {"ints not an object", R"({"version": 1, "ints": [["a", 1]], "strings": {}})"},
    {"int with a fraction", R"({"version": 1, "ints": {"a": 1.5}, "strings": {}})"},
    {"int above 32 bits", R"({"version": 1, "ints": {"a": 2147483648}, "strings": {}})"},
    {"int below 32 bits", R"({"version": 1, "ints": {"a": -2147483649}, "strings": {}})"},
    {"int as text", R"({"version": 1, "ints": {"a": "1"}, "strings": {}})"},
    {"string as a number", R"({"version": 1, "ints": {}, "strings": {"a": 1}})"},
    {"key in both", R"({"version": 1, "ints": {"a": 1}, "strings": {"a": "x"}})"},
    {"unknown member", R"({"version": 1, "ints": {"a": 1}, "strings": {}, "floats": {}})"},
    {"string not UTF-8", "{\"version\": 1, \"ints\": {}, \"strings\": {\"a\": \"caf\xe9\"}}"},
};

// With start position 0, rfind can match only at the very beginning, so the rest of the text is
// not searched.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The one entry in `dir` named `<prefix>...`, or "" when there is none or more than one.
std::string OnlyEntryStartingWith(const TempDir& dir, const std::string& prefix) {
    std::string found;
    for (const std::string& name : dir.Names()) {
        if (!StartsWith(name, prefix)) continue;
        // A second match gives the same result as none, so a caller's single check for empty
        // catches both.
        if (!found.empty()) return "";
        found = name;
    }
    return found;
}

}  // namespace

TEST(SettingsBrokenFile, IsReportedSetAsideUnchangedAndTheStoreStartsEmpty) {
    for (const BrokenFile& broken : kBrokenFiles) {
        SCOPED_TRACE(broken.name);
        TempDir dir;
        const auto file = dir / "settings.json";
        WriteBytes(file, broken.bytes);

        engine::LogCapture log;
        Settings settings(file);
        EXPECT_FALSE(settings.HasKey("a"));
        // Refusing the file's content does not count as a change, so a Flush without a new value
        // has nothing to write.
        EXPECT_FALSE(settings.Dirty());

        const std::string aside = OnlyEntryStartingWith(dir, "settings.json.corrupt-");
        ASSERT_FALSE(aside.empty()) << "entries: " << testing::PrintToString(dir.Names());
        EXPECT_EQ(ReadBytes(dir / aside), broken.bytes);
        // The content was moved, not copied. The name is free again for the Flush below.
        EXPECT_FALSE(std::filesystem::exists(file));

        const auto errors = log.errors();
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];

        settings.SetInt("b", 2);
        settings.Flush();
        // A second Settings on the same path reads from disk, so this shows that the new file
        // loads, not just that memory holds 2.
        EXPECT_EQ(Settings(file).GetInt("b"), 2);
        EXPECT_EQ(ReadBytes(dir / aside), broken.bytes) << "a new file must not touch the old one";
    }
}

TEST(SettingsBrokenFile, SaysWhatIsWrong) {
    // Each complaint is a fragment looked for in the first logged error. 1e3 has the whole value
    // 1000, yet it must be refused: exponent notation does not count as an integer here.
    const struct {
        const char* bytes;
        const char* complaint;
    } cases[] = {
        {"[1]", "top level is not an object"},
        {R"({"version": 3, "ints": {}, "strings": {}})", "version 3 is not supported"},
        {R"({"version": 1, "ints": {"lives": 1e3}, "strings": {}})", "\"lives\" is not a 32-bit"},
        {R"({"version": 1, "ints": {}})", "\"strings\" is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        TempDir dir;
        WriteBytes(dir / "settings.json", c.bytes);
        engine::LogCapture log;
        Settings settings(dir / "settings.json");
        ASSERT_FALSE(log.errors().empty());
        EXPECT_NE(log.errors()[0].find(c.complaint), std::string::npos) << log.errors()[0];
    }
}

TEST(SettingsBrokenFile, TwoSetAsideInTheSameSecondAreBothKept) {
    TempDir dir;
    const auto file = dir / "settings.json";
    WriteBytes(file, "first");
    // The braces make a temporary whose constructor sets the file aside at once, freeing the name
    // for the next write. With parentheses the line would declare a variable called file instead.
    Settings{file};
    WriteBytes(file, "second");
    Settings{file};

    std::vector<std::string> kept;
    // Reads whatever is left in the folder. Finding both contents shows that the second move did
    // not overwrite the first, even when the two fall within one second.
    for (const std::string& name : dir.Names()) kept.push_back(ReadBytes(dir / name));
    // Sorting keeps the check independent of the order in which the folder lists its entries.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

TEST(SettingsBrokenFile, AnUnreadableFileIsSetAsideToo) {
    TempDir dir;
    const auto file = dir / "settings.json";
    // A folder in the file's place cannot be read as a file, even by root.
    std::filesystem::create_directory(file);
    // Lets the test prove that the folder was moved with its content, not emptied or replaced.
    WriteBytes(file / "inside", "kept");

    engine::LogCapture log;
    Settings settings(file);
    EXPECT_FALSE(log.errors().empty());
    // A failed read gets its own marker, unreadable, while content that was read but refused is
    // marked corrupt.
    const std::string aside = OnlyEntryStartingWith(dir, "settings.json.unreadable-");
    ASSERT_FALSE(aside.empty()) << testing::PrintToString(dir.Names());
    EXPECT_EQ(ReadBytes(dir / aside / "inside"), "kept");

    settings.SetInt("b", 2);
    settings.Flush();
    EXPECT_EQ(Settings(file).GetInt("b"), 2);
}
