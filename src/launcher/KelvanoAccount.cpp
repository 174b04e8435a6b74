/*
 * Keeps account values behind one key-based interface and sends each key to one of two stores.
 * Ordinary keys go straight to the settings, while the two tokens pass through a per-run cache and
 * then the keyring. Token changes update the cache at once and reach the keyring either
 * immediately or when a hold ends. The settings also carry a marker for a failed clear, which
 * decides on the next load whether the keyring may be believed.
 */
#include "launcher/KelvanoAccount.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/settings/Settings.h"

namespace {
constexpr const char* kNone = "-";

// Null while no runtime exists. Callers then read "-" and drop their settings writes instead of
// failing.
engine::Settings* SettingsStore() {
    return engine::Runtime::Exists() ? &engine::Runtime::Current().settings() : nullptr;
}
}  // namespace

bool KelvanoAccount::IsToken(const std::string& key) {
    return key == kAccountToken || key == kJsonWebToken;
}

std::string KelvanoAccount::ClearPendingKey(const std::string& token) {
    return token + "_clear_pending";
}

// A hold still open at this point would otherwise lose its changes along with the object.
KelvanoAccount::~KelvanoAccount() { SaveHeldTokens(); }

// Looks in the cache first, then for the clear marker, then for a plain copy, and only then in the
// keyring. The marker has to come before the keyring, or a logged-out token would come back.
std::optional<std::string> KelvanoAccount::LoadToken(const std::string& key) {
    if (auto known = tokens_.find(key); known != tokens_.end()) return known->second;
    std::optional<std::string> value;
    engine::Settings* settings = SettingsStore();
    if (settings && settings->HasKey(ClearPendingKey(key))) {
        // A logout did not reach the keyring: the token there is stale, whether or not the
        // clear goes through now.
        Erase(key);
    } else if (settings && settings->HasKey(key)) {
        // Left in the clear by an older install: move it, and never keep the plain copy.
        value = settings->GetString(key, kNone);
        settings->DeleteKey(key);
        bool moved = false;
        try {
            moved = credentials_.Store(key, *value) == engine::CredentialStore::Status::Ok;
        } catch (const std::invalid_argument&) {  // not text: the keyring cannot hold it
        }
        if (moved)
            spdlog::info("[KELVANO] moved {} from the settings into the keyring", key);
        else
            spdlog::warn("[KELVANO] no keyring for {}: it is kept for this run only", key);
    } else {
        auto found = credentials_.Find(key);
        if (found.status == engine::CredentialStore::Status::Ok) value = std::move(found.value);
    }
    // A missing token is remembered too, so later reads in this run do not ask the keyring again.
    tokens_[key] = value;
    return value;
}

std::string KelvanoAccount::Get(const std::string& key) {
    if (IsToken(key)) return LoadToken(key).value_or(kNone);
    engine::Settings* settings = SettingsStore();
    return settings ? settings->GetString(key, kNone) : kNone;
}

void KelvanoAccount::Set(const std::string& key, const std::string& value) {
    if (IsToken(key)) {
        // Checked before anything changes: a refused token leaves the cached and the held value as
        // they were.
        if (!engine::CredentialStore::IsText(value))
            throw std::invalid_argument("credentials: the secret is not UTF-8 text");
        tokens_[key] = value;
        if (holding_)
            held_[key] = value;
        else
            Write(key, value);
        return;
    }
    if (engine::Settings* settings = SettingsStore()) settings->SetString(key, value);
}

void KelvanoAccount::Delete(const std::string& key) {
    if (IsToken(key)) {
        // An empty entry, not a removed one: without an entry LoadToken would go back to the
        // keyring and could find the old token during a hold.
        tokens_[key] = std::nullopt;
        if (holding_)
            held_[key] = std::nullopt;
        else
            Write(key, std::nullopt);
    }
    // Reached for tokens as well, so a plain copy still in the settings goes too.
    if (engine::Settings* settings = SettingsStore()) settings->DeleteKey(key);
}

void KelvanoAccount::HoldTokenWrites() { holding_ = true; }

void KelvanoAccount::SaveHeldTokens() {
    holding_ = false;
    // Any status but Unavailable counts as cleared.
    auto held = std::move(held_);
    held_.clear();
    for (const auto& [key, value] : held) Write(key, value);
}

void KelvanoAccount::Write(const std::string& key, const std::optional<std::string>& value) {
    if (!value) {
        Erase(key);
        return;
    }
    if (credentials_.Store(key, *value) == engine::CredentialStore::Status::Ok) {
        // The keyring now holds the new token: the stale one is gone with it.
        if (engine::Settings* settings = SettingsStore()) settings->DeleteKey(ClearPendingKey(key));
        return;
    }
    spdlog::warn("[KELVANO] no keyring for {}: it is kept for this run only", key);
}

bool KelvanoAccount::Erase(const std::string& key) {
    const auto status = credentials_.Clear(key);
    const bool cleared = status != engine::CredentialStore::Status::Unavailable;
    engine::Settings* settings = SettingsStore();
    if (!settings) return cleared;
    if (cleared) {
        settings->DeleteKey(ClearPendingKey(key));
    } else if (!settings->HasKey(ClearPendingKey(key))) {
        // Warns only when the marker is first set, not on each failed retry.
        spdlog::warn(
            "[KELVANO] {} could not be cleared from the keyring: tried again at the "
            "next start, which asks for a login",
            key);
        settings->SetInt(ClearPendingKey(key), 1);
    }
    return cleared;
}
