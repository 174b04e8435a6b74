// Where the account lands: the tokens only in the keyring (or, without one, only in memory
// for this run), the rest in the settings store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/credentials/CredentialStore.h"
#include "engine/credentials/TestKeyring.h"
#include "engine/settings/Settings.h"
#include "launcher/LauncherFixture.h"

namespace {

// with-keyring.sh hands the tests its keyring's password; without it there is no keyring.
bool HaveKeyring() {
    const char* password = std::getenv("ICECREAM_TEST_KEYRING_PASSWORD");
    return password != nullptr && *password != '\0';
}

std::string SettingsFileText(engine::Runtime& runtime) {
    // Writes pending values out first; otherwise the file could lack a value that is already set,
    // and a search for a token in it would prove little.
    runtime.settings().Flush();
    std::ifstream in(runtime.settings().File());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AccountTest : public LauncherTest {
protected:
    AccountTest() {
        // The keyring outlives a single test. The tokens are cleared before and after, so that a
        // value from another test can neither satisfy a lookup here nor be left for the next one.
        for (const char* key : {"account_token", "json_web_token"}) keyring.Clear(key);
    }
    ~AccountTest() override {
        for (const char* key : {"account_token", "json_web_token"}) keyring.Clear(key);
    }
    engine::CredentialStore keyring;
};

// Both secrets contain "s3cret", so one search of the file covers them. The account number "4242"
// must be found there, which shows that the file was written and that the missing tokens are not
// just the result of an empty file.
TEST_F(AccountTest, TokensFromThePageNeverReachTheSettingsFile) {
    Send("tok", "tok-s3cret");
    Send("jwt", "jwt-s3cret");
    Send("ano", "4242");
    Send("nic", "Mia");
    const std::string file = SettingsFileText(game.runtime());
    EXPECT_EQ(file.find("s3cret"), std::string::npos) << file;
    EXPECT_NE(file.find("4242"), std::string::npos);
    // Holds with and without a keyring, since the token is also kept in memory for this run.
    EXPECT_EQ(KelvanoLauncher::GetAccountToken(), "tok-s3cret");

    const auto stored = keyring.Find("account_token");
    if (HaveKeyring()) {
        EXPECT_EQ(stored.status, engine::CredentialStore::Status::Ok);
        EXPECT_EQ(stored.value, "tok-s3cret");
    } else {
        // Without a keyring the lookup has to say Unavailable, which is a different answer from a
        // keyring that holds no such entry.
        EXPECT_EQ(stored.status, engine::CredentialStore::Status::Unavailable);
    }
}

TEST_F(AccountTest, ANewRunFindsTheTokenOnlyInTheKeyring) {
    Send("tok", "tok-s3cret");
    KelvanoLauncher::Shutdown();  // the next start of the game
    KelvanoLauncher::Initialize("icecream", 0, 23);
    // The restart drops the copy in memory, so only the keyring can bring the token back. "-" is
    // the value that stands for no token.
    EXPECT_EQ(KelvanoLauncher::GetAccountToken(), HaveKeyring() ? "tok-s3cret" : "-");
}

TEST_F(AccountTest, ATokenLeftInTheSettingsByAnOlderInstallIsMovedAndDeleted) {
    auto& settings = game.runtime().settings();
    // Puts the tokens where an older install would have left them. The restart below then makes
    // the launcher find them there, as it would on its first start after an update.
    settings.SetString("account_token", "old-s3cret");
    settings.SetString("json_web_token", "old-jwt");
    settings.SetString("account_no", "77");
    KelvanoLauncher::Shutdown();
    KelvanoLauncher::Initialize("icecream", 0, 23);

    EXPECT_EQ(KelvanoLauncher::GetAccountToken(), "old-s3cret");
    EXPECT_FALSE(settings.HasKey("account_token"));
    // The account number is no secret and stays in the settings, where it is still read from.
    EXPECT_EQ(KelvanoLauncher::GetAccountNo(), "77");
    // HasKey asks the store, this asks the file: the old token must be gone from the disk as well.
    EXPECT_EQ(SettingsFileText(game.runtime()).find("old-s3cret"), std::string::npos);
    const auto moved = keyring.Find("account_token");
    EXPECT_EQ(moved.status, HaveKeyring() ? engine::CredentialStore::Status::Ok
                                          : engine::CredentialStore::Status::Unavailable);
    if (HaveKeyring()) {
        EXPECT_EQ(moved.value, "old-s3cret");
    }
    // The second token moves when it is first read.
    KelvanoLauncher::Instance().OnJWT("error");
    EXPECT_FALSE(settings.HasKey("json_web_token"));
}

TEST_F(AccountTest, ClearingTheAccountDeletesAllFourKeysAndKeepsTheGamesOwn) {
    auto& settings = game.runtime().settings();
    // A value that belongs to the game and not to the account. It must survive, so clearing cannot
    // simply empty the whole store.
    settings.SetInt("CLEAR_COUNT", 3);
    Send("tok", "tok-s3cret");
    Send("jwt", "jwt-s3cret");
    Send("ano", "1");
    Send("nic", "Mia");
    launcher().ClearAccountToken();
    // The three getters share one signature, so the list holds plain function pointers and one
    // loop can check them.
    for (auto get : {KelvanoLauncher::GetAccountToken, KelvanoLauncher::GetAccountNo,
                     KelvanoLauncher::GetAccountNickName})
        EXPECT_EQ(get(), "-");
    EXPECT_FALSE(launcher().bRecivedToken);
    EXPECT_FALSE(launcher().bRecivedAccountNO);
    EXPECT_EQ(settings.GetInt("CLEAR_COUNT"), 3);
    // Compared with "not Ok" and not with one exact status, because the answer differs between a
    // keyring without the entry and no keyring at all.
    EXPECT_NE(keyring.Find("account_token").status, engine::CredentialStore::Status::Ok);
    EXPECT_NE(keyring.Find("json_web_token").status, engine::CredentialStore::Status::Ok);
}

// Locks the test keyring for its lifetime, unlocking it again even when a check fails.
class LockedKeyring {
public:
    LockedKeyring() { test_keyring::LockDefaultCollection(); }
    ~LockedKeyring() { Unlock(); }
    void Unlock() {
        if (locked_)
            test_keyring::UnlockDefaultCollection(std::getenv("ICECREAM_TEST_KEYRING_PASSWORD"));
        locked_ = false;
    }

private:
    bool locked_ = true;
};

TEST_F(AccountTest, ALogoutWhileTheKeyringIsLockedIsRetriedAtEveryStartUntilItClears) {
    if (!HaveKeyring()) GTEST_SKIP() << "needs the test keyring";
    auto& settings = game.runtime().settings();
    const std::string marker = KelvanoAccount::ClearPendingKey("account_token");
    const auto nextStart = [] {
        KelvanoLauncher::Shutdown();
        KelvanoLauncher::Initialize("icecream", 0, 23);
    };
    Send("tok", "tok-s3cret");
    LockedKeyring locked;
    Send("logout", "");
    EXPECT_EQ(KelvanoLauncher::GetAccountToken(), "-");
    EXPECT_TRUE(settings.HasKey(marker));

    nextStart();  // still locked: the stale token is not used, the portal asks for a login
    EXPECT_EQ(KelvanoLauncher::GetAccountToken(), "-");
    EXPECT_TRUE(settings.HasKey(marker));

    locked.Unlock();
    ASSERT_EQ(keyring.Find("account_token").value, "tok-s3cret");  // still behind the marker
    nextStart();
    EXPECT_EQ(KelvanoLauncher::GetAccountToken(), "-");
    EXPECT_FALSE(settings.HasKey(marker));
    EXPECT_EQ(keyring.Find("account_token").status, engine::CredentialStore::Status::NotFound);
    EXPECT_EQ(SettingsFileText(game.runtime()).find("s3cret"), std::string::npos);

    launcher().SetAccountToken("tok-new");  // a later login is kept again
    nextStart();
    EXPECT_EQ(KelvanoLauncher::GetAccountToken(), "tok-new");
}

TEST_F(AccountTest, ThePageAddressCarriesTheStoredAccount) {
    // The slash shows that the stored token is encoded on its way into the address: "t/1" appears
    // as "t%2F1".
    Send("tok", "t/1");
    Send("ano", "5");
    EXPECT_EQ(KelvanoLauncher::PageAddress(),
              "icecream-portal://bundle/sdk3/index?pid=icecream&tok=t%2F1&ano=5&plf=1"
              "&opt=2147483639&language=23&browser=1&ort=1");
}

TEST_F(AccountTest, TheTokenTravelsOnlyToTheBundledPageAnHttpsOrALocalServer) {
    Send("tok", "t1");
    auto& settings = game.runtime().settings();
    const std::pair<const char*, const char*> cases[] = {
        {"icecream-portal://bundle", "tok=t1&"}, {"https://portal.example", "tok=t1&"},
        {"http://127.0.0.1:8080", "tok=t1&"},    {"http://localhost:8080", "tok=t1&"},
        {"http://[::1]:8080/", "tok=t1&"},       {"HTTP://LOCALHOST", "tok=t1&"},
        {"http://portal.example", "tok=-&"},     {"http://127.0.0.1.example", "tok=-&"},
    };
    for (const auto& [setting, expected] : cases) {
        settings.SetString(KelvanoLauncher::kPortalAddressKey, setting);
        EXPECT_THAT(KelvanoLauncher::PageAddress(), ::testing::HasSubstr(expected)) << setting;
    }
}

TEST_F(LauncherTest, ThePortalAddressSettingTakesOnlyWebServersOrTheBundledPage) {
    auto& settings = game.runtime().settings();
    const std::string query =
        "/sdk3/index?pid=icecream&tok=-&ano=-&plf=1&opt=2147483639"
        "&language=23&browser=1&ort=1";
    const std::pair<const char*, std::string> cases[] = {
        {"https://portal.example", "https://portal.example" + query},
        {"icecream-portal://bundle", "icecream-portal://bundle" + query},
        {"file:///etc", "icecream-portal://bundle" + query},
        {"javascript:alert(1)//", "icecream-portal://bundle" + query},
        // User-info only ever makes one host look like another.
        {"http://localhost@portal.example", "icecream-portal://bundle" + query},
        {"http://localhost:1@portal.example", "icecream-portal://bundle" + query},
        {"http://127.0.0.1:8080@portal.example/", "icecream-portal://bundle" + query},
        {"http://[::1]:x@portal.example", "icecream-portal://bundle" + query},
        {"https://user:pw@portal.example", "icecream-portal://bundle" + query},
    };
    for (const auto& [setting, expected] : cases) {
        settings.SetString(KelvanoLauncher::kPortalAddressKey, setting);
        EXPECT_EQ(KelvanoLauncher::PageAddress(), expected) << setting;
    }
}

}  // namespace
