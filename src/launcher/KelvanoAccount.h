#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/credentials/CredentialStore.h"

// The portal's account data. The account number and nickname live in the settings store; the
// two tokens ("account_token", "json_web_token") live only in the desktop's Secret Service.
// A token an older install left in the settings store is moved there and deleted from the
// settings on first use. When no Secret Service can take a token it is kept in memory for
// this run only, so the portal asks for a login at the next start instead of writing it in
// the clear. Reads of missing keys give "-". Tokens are never logged.
class KelvanoAccount {
public:
    static constexpr const char* kAccountToken = "account_token";
    static constexpr const char* kAccountNo = "account_no";
    static constexpr const char* kAccountNick = "account_nick";
    static constexpr const char* kJsonWebToken = "json_web_token";

    static bool IsToken(const std::string& key);

    std::string Get(const std::string& key);
    void Set(const std::string& key, const std::string& value);
    void Delete(const std::string& key);

private:
    // What this run knows of a token: its value, or that there is none.
    std::optional<std::string> LoadToken(const std::string& key);

    engine::CredentialStore credentials_;
    std::map<std::string, std::optional<std::string>> tokens_;
};
