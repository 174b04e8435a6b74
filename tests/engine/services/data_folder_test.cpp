/*
 * Checks how the data folder is chosen and created: an explicit override, then XDG_DATA_HOME if
 * absolute, then a default below HOME. Each test that creates a folder works in a temporary
 * directory, and those that depend on the environment change it through ScopedEnv. The error tests
 * look for the text a user would need in the message.
 */
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/services/DataFolder.h"

namespace {

using services_test::ScopedEnv;

struct FolderCase {
    const char* name;
    // Checked before xdgRelative, so a case with both flags true would use the absolute path. With
    // both false the variable is unset.
    bool xdgSet;        // XDG_DATA_HOME = <tmp>/xdg
    bool xdgRelative;   // XDG_DATA_HOME = "relative/xdg" (ignored by the XDG rules)
    const char* expected;  // relative to the temporary directory
};
// Found by GoogleTest through argument-dependent lookup; failures then show the case name instead
// of raw bytes.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class DataFolderFromEnvironment : public testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderFromEnvironment, PicksAndCreatesFolder) {
    const FolderCase& c = GetParam();
    TempDir tmp;
    ScopedEnv env;
    // HOME is set in each case, so XdgWins also proves that XDG_DATA_HOME is preferred when both
    // are usable.
    env.Set("HOME", (tmp.path() / "home").string());
    if (c.xdgSet) {
        env.Set("XDG_DATA_HOME", (tmp.path() / "xdg").string());
    } else if (c.xdgRelative) {
        env.Set("XDG_DATA_HOME", "relative/xdg");
    } else {
        // Explicitly unset, since the variable may exist in the environment of whoever runs the
        // tests.
        env.Set("XDG_DATA_HOME", std::nullopt);
    }

    const auto folder = engine::ResolveDataFolder(std::nullopt);

    EXPECT_EQ(folder, tmp.path() / c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderFromEnvironment,
    testing::Values(FolderCase{"XdgWins", true, false, "xdg/icecream"},
                    FolderCase{"HomeWhenNoXdg", false, false, "home/.local/share/icecream"},
                    FolderCase{"HomeWhenXdgRelative", false, true, "home/.local/share/icecream"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, OverrideBeatsEnvironment) {
    TempDir tmp;
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", (tmp.path() / "xdg").string());
    // Two missing levels, so creating only the last directory would not be enough.
    const auto wanted = tmp.path() / "given" / "nested";

    const auto folder = engine::ResolveDataFolder(wanted);

    EXPECT_EQ(folder, wanted);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The folder that lost the choice must not be created as a side effect.
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "xdg"));
}

TEST(DataFolder, RelativeOverrideIsMadeAbsolute) {
    TempDir tmp;
    const auto previous = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is put back before the temporary
    // directory goes out of scope.
    std::filesystem::current_path(tmp.path());
    const auto folder = engine::ResolveDataFolder(std::filesystem::path("relative"));
    std::filesystem::current_path(previous);

    // Compared after the directory was restored, so the result must have been made absolute during
    // the call.
    EXPECT_EQ(folder, tmp.path() / "relative");
}

TEST(DataFolder, ExistingFolderIsKept) {
    TempDir tmp;
    std::ofstream(tmp.path() / "settings.json") << "{}";

    EXPECT_EQ(engine::ResolveDataFolder(tmp.path()), tmp.path());
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "settings.json"));
}

TEST(DataFolder, NoUsableEnvironmentIsAClearError) {
    ScopedEnv env;
    env.Set("HOME", std::nullopt);
    env.Set("XDG_DATA_HOME", std::nullopt);
    try {
        engine::ResolveDataFolder(std::nullopt);
        // FAIL records a failure and returns from the test; it throws nothing that the catch below
        // would take for the expected error.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        // The message must name the command-line option that gets the user past the problem.
        EXPECT_NE(std::string(e.what()).find("--data-dir"), std::string::npos) << e.what();
    }
}

TEST(DataFolder, FileInTheWayNamesTheFolder) {
    TempDir tmp;
    const auto blocked = tmp.path() / "blocked";
    // A regular file occupies the path, so a directory cannot be created there.
    std::ofstream(blocked) << "not a folder";
    try {
        engine::ResolveDataFolder(blocked);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(blocked.string()), std::string::npos) << e.what();
    }
}

}  // namespace
