#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <vector>

#include "TestKeyring.h"
#include "engine/credentials/CredentialStore.h"
#include "engine/services/LogCapture.h"
#include "support/ChildRun.h"

namespace engine {
// Readable failure messages.
void PrintTo(CredentialStore::Status status, std::ostream* out) {
    switch (status) {
        case CredentialStore::Status::Ok:
            *out << "Ok";
            return;
        case CredentialStore::Status::NotFound:
            *out << "NotFound";
            return;
        case CredentialStore::Status::Unavailable:
            *out << "Unavailable";
            return;
    }
}
}  // namespace engine

using engine::CredentialStore;
using Status = CredentialStore::Status;

namespace {

const std::string kAccountToken = "acct-5b2e91d0-never-in-a-log";
const std::string kWebToken = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiLrr7zslYQifQ.never-in-a-log";

// Each test has an application name of its own, so tests never see each other's items.
std::string ApplicationForThisTest() {
    return std::string("icecream-test-") +
           testing::UnitTest::GetInstance()->current_test_info()->name();
}

// Keeps the engine log in memory and checks, at the end of every test, that no secret is in it.
class CredentialTest : public testing::Test {
protected:
    void TearDown() override {
        for (const std::string& line : log_.texts()) {
            EXPECT_EQ(line.find(kAccountToken), std::string::npos) << line;
            EXPECT_EQ(line.find(kWebToken), std::string::npos) << line;
        }
    }
    std::string Log() const {
        std::string all;
        for (const std::string& line : log_.texts()) all += line;
        return all;
    }

    const std::string application_ = ApplicationForThisTest();

private:
    engine::LogCapture log_;
};

struct Step {
    enum { Store, Find, Clear } action;
    const char* key;
    std::string secret;  // stored, or expected from Find
    Status expected;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

const std::string kLongToken = std::string(4096, 'x') + "-토큰";

const Scenario kScenarios[] = {
    {"nothing stored yet",
     {{Step::Find, "account_token", "", Status::NotFound},
      {Step::Clear, "account_token", "", Status::NotFound}}},
    {"a stored token is found",
     {{Step::Store, "account_token", kAccountToken, Status::Ok},
      {Step::Find, "account_token", kAccountToken, Status::Ok}}},
    {"storing again replaces the token",
     {{Step::Store, "json_web_token", "first", Status::Ok},
      {Step::Store, "json_web_token", kWebToken, Status::Ok},
      {Step::Find, "json_web_token", kWebToken, Status::Ok}}},
    {"a cleared token is gone, and clearing again finds nothing",
     {{Step::Store, "account_token", kAccountToken, Status::Ok},
      {Step::Clear, "account_token", "", Status::Ok},
      {Step::Find, "account_token", "", Status::NotFound},
      {Step::Clear, "account_token", "", Status::NotFound}}},
    {"the two tokens are kept apart",
     {{Step::Store, "account_token", kAccountToken, Status::Ok},
      {Step::Store, "json_web_token", kWebToken, Status::Ok},
      {Step::Clear, "account_token", "", Status::Ok},
      {Step::Find, "json_web_token", kWebToken, Status::Ok},
      {Step::Find, "account_token", "", Status::NotFound}}},
    {"keys are case-sensitive",
     {{Step::Store, "account_token", kAccountToken, Status::Ok},
      {Step::Find, "Account_Token", "", Status::NotFound}}},
    {"a long token with Hangul comes back whole",
     {{Step::Store, "json_web_token", kLongToken, Status::Ok},
      {Step::Find, "json_web_token", kLongToken, Status::Ok}}},
};

}  // namespace

TEST_F(CredentialTest, StoresFindsReplacesAndClears) {
    for (size_t i = 0; i < std::size(kScenarios); ++i) {
        const Scenario& scenario = kScenarios[i];
        SCOPED_TRACE(scenario.name);
        const std::string application = application_ + "-" + std::to_string(i);
        for (const Step& step : scenario.steps) {
            SCOPED_TRACE(step.key);
            // A fresh store each step: what it finds must come from the keyring.
            CredentialStore store(application);
            switch (step.action) {
                case Step::Store:
                    EXPECT_EQ(store.Store(step.key, step.secret), step.expected);
                    break;
                case Step::Find: {
                    const CredentialStore::Lookup found = store.Find(step.key);
                    EXPECT_EQ(found.status, step.expected);
                    EXPECT_EQ(found.value, step.secret);
                    break;
                }
                case Step::Clear:
                    EXPECT_EQ(store.Clear(step.key), step.expected);
                    break;
            }
        }
    }
}

TEST_F(CredentialTest, StoringAgainLeavesOneItem) {
    CredentialStore store(application_);
    ASSERT_EQ(store.Store("account_token", "first"), Status::Ok);
    ASSERT_EQ(store.Store("account_token", kAccountToken), Status::Ok);
    EXPECT_EQ(test_keyring::CountItems(application_, "account_token"), 1);
}

TEST_F(CredentialTest, AnotherApplicationDoesNotSeeTheTokens) {
    ASSERT_EQ(CredentialStore(application_).Store("account_token", kAccountToken), Status::Ok);
    CredentialStore other(application_ + "-other");
    EXPECT_EQ(other.Find("account_token").status, Status::NotFound);
    EXPECT_EQ(other.Clear("account_token"), Status::NotFound);
    EXPECT_EQ(CredentialStore(application_).Find("account_token").value, kAccountToken);
}

TEST_F(CredentialTest, RefusesKeysAndSecretsThatAreNotText) {
    CredentialStore store(application_);
    EXPECT_THROW(store.Store("account_token", std::string("tok\0en", 6)), std::invalid_argument);
    EXPECT_THROW(store.Store("account_token", "caf\xe9"), std::invalid_argument);
    EXPECT_THROW(store.Find("\xff"), std::invalid_argument);
    EXPECT_EQ(store.Find("account_token").status, Status::NotFound);
}

// A locked default collection: the stored token exists but cannot be read, and nothing may
// change it. The fixture unlocks again even when a check fails.
class LockedKeyringTest : public CredentialTest {
protected:
    void SetUp() override {
        CredentialTest::SetUp();
        const char* password = std::getenv("ICECREAM_TEST_KEYRING_PASSWORD");
        ASSERT_NE(password, nullptr) << "run under tests/with-keyring.sh";
        password_ = password;
        ASSERT_EQ(CredentialStore(application_).Store("account_token", kAccountToken), Status::Ok);
        test_keyring::LockDefaultCollection();
        locked_ = true;
    }
    void TearDown() override {
        Unlock();
        CredentialTest::TearDown();
    }
    void Unlock() {
        if (locked_) test_keyring::UnlockDefaultCollection(password_);
        locked_ = false;
    }

private:
    std::string password_;
    bool locked_ = false;
};

TEST_F(LockedKeyringTest, EveryCallIsUnavailableAndChangesNothing) {
    CredentialStore store(application_);
    const CredentialStore::Lookup found = store.Find("account_token");
    EXPECT_EQ(found.status, Status::Unavailable) << "locked is not the same as not found";
    EXPECT_EQ(found.value, "");
    EXPECT_EQ(store.Store("account_token", "replacement"), Status::Unavailable);
    EXPECT_EQ(store.Clear("account_token"), Status::Unavailable);
    EXPECT_NE(Log().find("locked"), std::string::npos) << Log();

    Unlock();
    EXPECT_EQ(store.Find("account_token").value, kAccountToken);
}

namespace {

constexpr const char* kChildMarker = "ICECREAM_CREDENTIAL_CHILD";

}  // namespace

TEST_F(CredentialTest, IsUnavailableWithoutASecretService) {
    const ChildRun run = RunThisBinary(
        "CredentialStoreChild.WithoutSecretService",
        {std::string(kChildMarker) + "=1", "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"});
    EXPECT_TRUE(run.Succeeded()) << run.output;
    EXPECT_NE(run.output.find("[       OK ] CredentialStoreChild.WithoutSecretService"),
              std::string::npos)
        << run.output;
    // An ordinary desktop: said once, as a warning, over three calls.
    const auto said = run.output.find("no Secret Service");
    ASSERT_NE(said, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no Secret Service", said + 1), std::string::npos) << run.output;
    const auto line = run.output.rfind('\n', said);
    EXPECT_NE(run.output.substr(line + 1, said - line).find("warn"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find(kAccountToken), std::string::npos) << run.output;
}

// Runs only as the child of the test above; the environment is not there otherwise.
TEST(CredentialStoreChild, WithoutSecretService) {
    if (!std::getenv(kChildMarker)) GTEST_SKIP() << "runs as a child of another test";
    CredentialStore store("icecream-test-no-service");
    EXPECT_EQ(store.Store("account_token", kAccountToken), Status::Unavailable);
    const CredentialStore::Lookup found = store.Find("account_token");
    EXPECT_EQ(found.status, Status::Unavailable);
    EXPECT_EQ(found.value, "");
    EXPECT_EQ(store.Clear("account_token"), Status::Unavailable);
}
