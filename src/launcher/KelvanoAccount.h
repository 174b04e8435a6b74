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
//
// A token that could not be cleared from the keyring (a logout while it is locked) is
// remembered by a marker in the settings store (never the token): each start tries the clear
// again until it succeeds, and until then reads the token as missing, so the portal asks for
// a login.
class KelvanoAccount {
public:
    static constexpr const char* kAccountToken = "account_token";
    static constexpr const char* kAccountNo = "account_no";
    static constexpr const char* kAccountNick = "account_nick";
    static constexpr const char* kJsonWebToken = "json_web_token";

    static bool IsToken(const std::string& key);
    // The settings key of the marker for a token whose clear failed.
    static std::string ClearPendingKey(const std::string& token);

    KelvanoAccount() = default;
    KelvanoAccount(const KelvanoAccount&) = delete;
    KelvanoAccount& operator=(const KelvanoAccount&) = delete;
    ~KelvanoAccount();

    std::string Get(const std::string& key);
    // Throws std::invalid_argument for a token that is not UTF-8 text.
    void Set(const std::string& key, const std::string& value);
    void Delete(const std::string& key);

    // From now until SaveHeldTokens, token changes are only remembered, the last per token
    // winning: a page may send many in one frame, and each keyring call blocks on D-Bus.
    void HoldTokenWrites();
    void SaveHeldTokens();

private:
    // What this run knows of a token: its value, or that there is none.
    std::optional<std::string> LoadToken(const std::string& key);
    void Write(const std::string& key, const std::optional<std::string>& value);
    // Clears a token from the keyring, remembering a failure for the next start.
    bool Erase(const std::string& key);

    engine::CredentialStore credentials_;
    std::map<std::string, std::optional<std::string>> tokens_;
    std::map<std::string, std::optional<std::string>> held_;
    bool holding_ = false;
};
