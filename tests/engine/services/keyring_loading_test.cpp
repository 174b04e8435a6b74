// The credential store loads libsecret (through its keyring plugin) on first use only, and
// copes when it cannot. Each case runs in a fresh child process: a library is loaded once
// per process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/credentials/CredentialStore.h"
#include "engine/services/LogCapture.h"
#include "engine/testing/Driver.h"
#include "support/ChildRun.h"
#include "support/TempDir.h"

using engine::CredentialStore;
using Status = CredentialStore::Status;

namespace {

// Set only in the child's environment. The child tests skip themselves without it, so a normal run
// of the whole binary does not execute them in the shared process.
constexpr const char* kChildMarker = "ICECREAM_KEYRING_LOADING_CHILD";
// Points D-Bus at a socket that does not exist, so the children cannot reach the real keyring of
// the user running the tests.
const std::string kNoBus = "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/icecream-bus";

// Linux lists each file mapped into the process in /proc/self/maps, so a loaded library shows up
// there by name whoever loaded it.
bool LibsecretMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libsecret-1.so") != std::string::npos) return true;
    return false;
}

void ExpectChildPassed(const ChildRun& run, const std::string& test) {
    EXPECT_TRUE(run.Succeeded()) << run.output;
    // A successful exit is not enough: a skipped test, or a filter matching nothing, also exits
    // with success. The OK line proves that the named test ran and passed.
    EXPECT_NE(run.output.find("[       OK ] KeyringLoadingChild." + test), std::string::npos)
        << run.output;
}

}  // namespace

TEST(KeyringLoading, OnlyTheFirstCallLoadsLibsecret) {
    const ChildRun run = RunThisBinary("KeyringLoadingChild.PlaysThenCalls",
                                       {std::string(kChildMarker) + "=1", kNoBus});
    ExpectChildPassed(run, "PlaysThenCalls");
}

TEST(KeyringLoading, ALibsecretThatCannotLoadIsLoggedAndLeavesEveryCallUnavailable) {
    TempDir libraries;
    // LD_LIBRARY_PATH is searched before the system directories, so the loader meets this text
    // file first, even where a real libsecret is installed.
    WriteBytes(libraries / "libsecret-1.so.0", "not a shared library");
    const ChildRun run = RunThisBinary(
        "KeyringLoadingChild.BrokenLibrary",
        {std::string(kChildMarker) + "=1", kNoBus, "LD_LIBRARY_PATH=" + libraries.path().string()});
    ExpectChildPassed(run, "BrokenLibrary");
}

// The children run only under the tests above; the environment is not there otherwise.
TEST(KeyringLoadingChild, PlaysThenCalls) {
    // GTEST_SKIP returns from the test, so nothing below runs in the parent process.
    if (!std::getenv(kChildMarker)) GTEST_SKIP() << "runs as a child of another test";
    {
        engine::testing::Driver driver;
        driver.LoadSceneFile(engine::testing::FixturesFolder() /
                             "launcher/scenes/Splash.scene.json");
        // Ten frames of the splash scene stand for ordinary play, in which nothing should touch
        // the keyring.
        driver.Step(10);
        CredentialStore store;  // made, as the launcher makes one, but not used
        EXPECT_FALSE(LibsecretMapped()) << "a run that never logs in loads libsecret";
    }
    // The first real call is the Find below. It fails for want of a bus, yet the library must be
    // mapped afterwards, which separates "loaded but no service" from "not loaded".
    CredentialStore store("icecream-test-loading");
    EXPECT_EQ(store.Find("account_token").status, Status::Unavailable);  // no bus
    EXPECT_TRUE(LibsecretMapped());
}

TEST(KeyringLoadingChild, BrokenLibrary) {
    if (!std::getenv(kChildMarker)) GTEST_SKIP() << "runs as a child of another test";
    // Installed before the first store call, because the load error is expected only once and
    // would otherwise be missed.
    engine::LogCapture log;
    CredentialStore store("icecream-test-loading");
    EXPECT_EQ(store.Store("account_token", "secret-never-logged"), Status::Unavailable);
    const CredentialStore::Lookup found = store.Find("account_token");
    EXPECT_EQ(found.status, Status::Unavailable);
    // An unavailable lookup carries an empty value, so callers must look at the status to tell it
    // from a stored empty one.
    EXPECT_EQ(found.value, "");
    EXPECT_EQ(store.Clear("account_token"), Status::Unavailable);
    // What is not text is refused whether or not a keyring is there.
    EXPECT_THROW(store.Store("account_token", "caf\xe9"), std::invalid_argument);

    const auto errors = log.errors();
    const auto loadErrors = std::count_if(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("cannot load") != std::string::npos &&
               e.find("libsecret-1.so.0") != std::string::npos;
    });
    // Three operations needed the library, but the load failure is logged a single time.
    EXPECT_EQ(loadErrors, 1) << "the loader's reason, once";
    // Besides the shared load error, each operation logs its own failure with the key, so three
    // failed calls leave three distinguishable messages.
    for (const char* operation : {"store", "read", "clear"}) {
        const std::string expected = std::string("cannot ") + operation + " 'account_token'";
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(expected) != std::string::npos;
        })) << expected;
    }
    // Searches messages of all levels, not just errors: the key may be logged, the secret passed
    // to Store may not.
    for (const std::string& line : log.texts())
        EXPECT_EQ(line.find("secret-never-logged"), std::string::npos) << line;
}
