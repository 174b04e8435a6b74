/*
 * Routes each key to one of two stores: the two token keys go to the keyring through a cache for
 * this run, the others straight to the settings. Get fills the cache through LoadToken at the
 * first read of a token, and Set and Delete write to it too, so later reads do not ask the keyring
 * again.
 */
#include "launcher/KelvanoAccount.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/settings/Settings.h"

namespace {
constexpr const char* kNone = "-";

engine::Settings* SettingsStore() {
    return engine::Runtime::Exists() ? &engine::Runtime::Current().settings() : nullptr;
}
}  // namespace

bool KelvanoAccount::IsToken(const std::string& key) {
    return key == kAccountToken || key == kJsonWebToken;
}

std::optional<std::string> KelvanoAccount::LoadToken(const std::string& key) {
    // A remembered absence counts as known too: the entry exists but holds no value, and Get turns
    // that into "-".
    if (auto known = tokens_.find(key); known != tokens_.end()) return known->second;
    std::optional<std::string> value;
    engine::Settings* settings = SettingsStore();
    if (settings && settings->HasKey(key)) {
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
        // Store comes first: when it throws, the cached value is still the old one.
        const auto status = credentials_.Store(key, value);  // throws on what is not text
        tokens_[key] = value;
        if (status != engine::CredentialStore::Status::Ok)
            spdlog::warn("[KELVANO] no keyring for {}: it is kept for this run only", key);
        return;
    }
    if (engine::Settings* settings = SettingsStore()) settings->SetString(key, value);
}

void KelvanoAccount::Delete(const std::string& key) {
    if (IsToken(key)) {
        // The token is remembered as absent instead of erased, or the next Get would search the
        // keyring again. The settings key is deleted below for tokens too, in case a plain copy is
        // still there.
        tokens_[key] = std::nullopt;
        credentials_.Clear(key);
    }
    if (engine::Settings* settings = SettingsStore()) settings->DeleteKey(key);
}
