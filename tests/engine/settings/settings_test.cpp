/*
 * Pins down how Settings behaves as a store of ints and strings under one shared set of keys,
 * saved as JSON. A table of changes is checked twice: in memory, and through a second Settings
 * that loads the flushed file. The other tests cover the dirty flag, which decides whether Flush
 * writes, the format on disk, refused text and the retry after a failed write.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/services/LogCapture.h"
#include "engine/settings/Settings.h"
#include "support/TempDir.h"

using engine::Settings;

namespace {

// Both defaults differ from every value the table stores, and also from 0 and the empty string, so
// a fallback cannot pass for a stored value.
constexpr int kIntDefault = -7;
const std::string kStringDefault = "fallback";

// One row: change runs on an empty store, then key is read in three ways. Both getters are checked
// in each row because a key of one type must read as the default through the getter of the other.
struct ReadCase {
    const char* name;
    std::function<void(Settings&)> change;
    const char* key;
    bool has;
    int intRead;             // GetInt(key, kIntDefault)
    std::string stringRead;  // GetString(key, kStringDefault)
};

const ReadCase kReadCases[] = {
    {"a missing key reads as the defaults", [](Settings&) {}, "volume", false, kIntDefault,
     kStringDefault},
    {"an int reads back, and as a string is the default",
     [](Settings& s) { s.SetInt("volume", 3); }, "volume", true, 3, kStringDefault},
    {"a string reads back, and as an int is the default",
     [](Settings& s) { s.SetString("name", "Mina"); }, "name", true, kIntDefault, "Mina"},
    {"a string of digits is not an int", [](Settings& s) { s.SetString("level", "42"); }, "level",
     true, kIntDefault, "42"},
    {"zero is a value, not the default", [](Settings& s) { s.SetInt("stars", 0); }, "stars", true,
     0, kStringDefault},
    {"the empty string is a value", [](Settings& s) { s.SetString("nick", ""); }, "nick", true,
     kIntDefault, ""},
    {"the last int set wins",
     [](Settings& s) {
         s.SetInt("stage", 1);
         s.SetInt("stage", 2);
     },
     "stage", true, 2, kStringDefault},
    {"a string replaces an int",
     [](Settings& s) {
         // The later call must drop the entry of the other type. If both stayed, the saved file
         // would hold the key under ints and strings, and loading refuses such a file.
         s.SetInt("stage", 1);
         s.SetString("stage", "two");
     },
     "stage", true, kIntDefault, "two"},
    {"an int replaces a string",
     [](Settings& s) {
         s.SetString("stage", "two");
         s.SetInt("stage", 3);
     },
     "stage", true, 3, kStringDefault},
    {"deleting removes the key",
     [](Settings& s) {
         s.SetInt("coins", 10);
         s.DeleteKey("coins");
     },
     "coins", false, kIntDefault, kStringDefault},
    {"deleting a missing key leaves the others",
     [](Settings& s) {
         s.SetInt("coins", 10);
         s.DeleteKey("gems");
     },
     "coins", true, 10, kStringDefault},
    {"keys are case-sensitive: another case is another key",
     [](Settings& s) { s.SetInt("Volume", 3); }, "volume", false, kIntDefault, kStringDefault},
    {"keys are case-sensitive: both cases live side by side",
     [](Settings& s) {
         s.SetInt("Volume", 3);
         s.SetInt("volume", 4);
         // VOLUME matches neither key, so this deletion must leave both in place.
         s.DeleteKey("VOLUME");
     },
     "Volume", true, 3, kStringDefault},
    {"the smallest int", [](Settings& s) { s.SetInt("low", INT_MIN); }, "low", true, INT_MIN,
     kStringDefault},
    {"the largest int", [](Settings& s) { s.SetInt("high", INT_MAX); }, "high", true, INT_MAX,
     kStringDefault},
    {"Hangul, quotes, backslashes and newlines",
     [](Settings& s) { s.SetString("이름", "민아 \"별\"\\\n둘째 줄"); }, "이름", true,
     kIntDefault, "민아 \"별\"\\\n둘째 줄"},
    {"the empty key is a key", [](Settings& s) { s.SetInt("", 5); }, "", true, 5, kStringDefault},
};

// The const reference also binds to the temporary Settings that the reload check passes in.
void ExpectReads(const Settings& settings, const ReadCase& c) {
    EXPECT_EQ(settings.HasKey(c.key), c.has);
    EXPECT_EQ(settings.GetInt(c.key, kIntDefault), c.intRead);
    EXPECT_EQ(settings.GetString(c.key, kStringDefault), c.stringRead);
}

}  // namespace

TEST(Settings, ReadsWhatWasSetInMemoryAndAfterReload) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row keeps it from loading the file that the row before it wrote.
        TempDir dir;
        Settings settings(dir / "settings.json");
        c.change(settings);
        ExpectReads(settings, c);

        settings.Flush();
        // The temporary loads from disk, so nothing can come from the memory of the first store.
        // The first row changes nothing, so Flush leaves no file and the reload must cope with a
        // missing one.
        ExpectReads(Settings(dir / "settings.json"), c);
    }
}

TEST(Settings, DefaultArgumentsAreZeroAndEmpty) {
    TempDir dir;
    Settings settings(dir / "settings.json");
    EXPECT_EQ(settings.GetInt("missing"), 0);
    EXPECT_EQ(settings.GetString("missing"), "");
}

TEST(Settings, RefusesTextThatIsNotUtf8) {
    TempDir dir;
    Settings settings(dir / "settings.json");
    // In UTF-8 the byte e9 opens a three-byte sequence, but the text ends right after it. The byte
    // ff in the next check cannot occur in UTF-8 at all. Keys are held to the same rule as values.
    EXPECT_THROW(settings.SetString("name", "caf\xe9"), std::invalid_argument);
    EXPECT_THROW(settings.SetInt("\xff", 1), std::invalid_argument);
    // A refused call must leave no trace, neither a key nor the dirty flag.
    EXPECT_FALSE(settings.HasKey("name"));
    EXPECT_FALSE(settings.Dirty());
}

TEST(Settings, IsDirtyOnlyForRealChangesAndWritesOnlyWhenDirty) {
    TempDir dir;
    const auto file = dir / "settings.json";
    Settings settings(file);
    EXPECT_FALSE(settings.Dirty());
    settings.Flush();
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed, nothing written";

    settings.SetInt("volume", 3);
    EXPECT_TRUE(settings.Dirty());
    settings.Flush();
    EXPECT_FALSE(settings.Dirty());
    ASSERT_TRUE(std::filesystem::exists(file));

    settings.SetInt("volume", 3);
    settings.DeleteKey("missing");
    EXPECT_FALSE(settings.Dirty()) << "same value again and deleting nothing are no changes";

    // With the file gone, a needless write would show, because Flush would bring the file back.
    std::filesystem::remove(file);
    settings.Flush();
    EXPECT_FALSE(std::filesystem::exists(file)) << "a clean store must not write";

    // The key is still in memory although its file was removed, so deleting it is a real change.
    settings.DeleteKey("volume");
    EXPECT_TRUE(settings.Dirty());
}

TEST(Settings, WritesTheDocumentedFormat) {
    TempDir dir;
    Settings settings(dir / "settings.json");
    settings.SetInt("volume", 7);
    settings.SetString("language", "ko");
    settings.Flush();

    // Both sides are parsed before the comparison, so whitespace and member order do not matter.
    EXPECT_EQ(nlohmann::json::parse(ReadBytes(dir / "settings.json")),
              nlohmann::json::parse(
                  R"({"version": 1, "ints": {"volume": 7}, "strings": {"language": "ko"}})"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"settings.json"}) << "no temp file left";
}

TEST(Settings, LoadsAFileEditedByHand) {
    TempDir dir;
    // The members stand in another order than in the other tests, and the ints are the two ends of
    // the 32-bit range. They must load without an error, while a value one step beyond either end
    // is refused.
    WriteBytes(dir / "settings.json", R"(
        { "strings": { "language": "ja" },
          "version": 1,
          "ints": { "high": 2147483647, "low": -2147483648 } })");
    engine::LogCapture log;
    Settings settings(dir / "settings.json");
    EXPECT_EQ(settings.GetString("language"), "ja");
    EXPECT_EQ(settings.GetInt("high"), INT_MAX);
    EXPECT_EQ(settings.GetInt("low"), INT_MIN);
    EXPECT_TRUE(log.errors().empty());
}

TEST(Settings, CreatesMissingParentFolders) {
    TempDir dir;
    // Neither a nor b exists yet, so Flush can succeed only if the folders get created on the way.
    const auto file = dir / "a" / "b" / "settings.json";
    Settings settings(file);
    settings.SetString("language", "ko");
    settings.Flush();
    EXPECT_FALSE(settings.Dirty());
    EXPECT_EQ(Settings(file).GetString("language"), "ko");
}

TEST(Settings, KeepsChangesInMemoryWhenTheFileCannotBeWrittenAndRetries) {
    TempDir dir;
    // A plain file where the folder should be makes every write fail.
    WriteBytes(dir / "blocker", "");
    const auto file = dir / "blocker" / "settings.json";
    engine::LogCapture log;
    Settings settings(file);
    settings.SetInt("volume", 5);

    // A failed write shows in the log and in the dirty flag, not as an exception. The value stays
    // in memory, so a later Flush can try again.
    EXPECT_NO_THROW(settings.Flush());
    EXPECT_TRUE(settings.Dirty());
    EXPECT_EQ(settings.GetInt("volume"), 5);
    // The count covers the constructor and the first Flush together.
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find((dir / "blocker").string()), std::string::npos)
        << log.errors()[0];
    // This is the system's text for a path that leads through something other than a folder, here
    // the file blocker.
    EXPECT_NE(log.errors()[0].find("Not a directory"), std::string::npos) << log.errors()[0];

    settings.Flush();
    EXPECT_EQ(log.errors().size(), 1u) << "the same failure is not logged every frame";

    // No new Set call is needed: the store is still dirty, so once the obstacle is gone the next
    // Flush creates the folder and writes the value.
    std::filesystem::remove(dir / "blocker");
    settings.Flush();
    EXPECT_FALSE(settings.Dirty());
    EXPECT_EQ(Settings(file).GetInt("volume"), 5);
}
