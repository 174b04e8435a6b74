#include "engine/credentials/CredentialStore.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/credentials/KeyringPlugin.h"
#include "engine/services/Plugin.h"

namespace engine {
namespace {

// Opened on the first call that needs the keyring, and kept; a plugin (or the libsecret
// under it) that does not load is logged once and leaves every call Unavailable.
const IcecreamKeyringPlugin* Keyring() {
    static const IcecreamKeyringPlugin* const plugin = [] {
        const auto* p = OpenPlugin<IcecreamKeyringPlugin>(
            "credentials", "libicecream-keyring.so", ICECREAM_KEYRING_ENTRY, ICECREAM_KEYRING_ABI);
        if (!p) spdlog::error("credentials: no keyring: its library could not be loaded");
        return p;
    }();
    return plugin;
}

void RequireText(const std::string& text, const char* what) {
    if (!CredentialStore::IsText(text))
        throw std::invalid_argument(std::string("credentials: the ") + what + " is not UTF-8 text");
}

// A desktop without a Secret Service is an ordinary one: said once per run.
bool FirstTimeSaid(const std::string& text) {
    static std::set<std::string> said;
    return said.insert(text).second;
}

// One call into the keyring: what it reports is logged against the operation and key, and
// a secret it finds is kept. Nothing logged ever holds the secret.
class Call {
public:
    // Keeps a reference to the key, so the key must outlive the call.
    Call(const char* operation, const std::string& key) : operation_(operation), key_(key) {}
    // Not copyable: report_ holds this object's address, and a copy's callbacks would still reach
    // the original.
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    const IcecreamKeyringReport* report() { return &report_; }
    std::string& found() { return found_; }

    CredentialStore::Status Unavailable() const {
        spdlog::error("credentials: cannot {} '{}': no keyring library", operation_, key_);
        return CredentialStore::Status::Unavailable;
    }

    // Results outside the known codes count as Unavailable, so an unexpected value is never taken
    // for success.
    static CredentialStore::Status StatusOf(int status) {
        switch (status) {
            case ICECREAM_KEYRING_OK:
                return CredentialStore::Status::Ok;
            case ICECREAM_KEYRING_NOT_FOUND:
                return CredentialStore::Status::NotFound;
            default:
                return CredentialStore::Status::Unavailable;
        }
    }

private:
    static void Problem(void* user, int fault, const char* text) {
        const auto* self = static_cast<const Call*>(user);
        if (fault == ICECREAM_KEYRING_FAULT)
            spdlog::error("credentials: cannot {} '{}': {}", self->operation_, self->key_, text);
        else if (fault == ICECREAM_KEYRING_STATE || FirstTimeSaid(text))
            spdlog::warn("credentials: cannot {} '{}': {}", self->operation_, self->key_, text);
    }
    static void Found(void* user, const char* secret, size_t length) {
        static_cast<Call*>(user)->found_.assign(secret, length);
    }

    const char* operation_;
    const std::string& key_;
    std::string found_;
    IcecreamKeyringReport report_{this, Problem, Found};
};

}  // namespace

bool CredentialStore::IsText(const std::string& text) {
    // D-Bus strings hold neither NUL bytes nor anything but well-formed UTF-8; writing the
    // text as JSON checks the latter.
    if (text.find('\0') != std::string::npos) return false;
    try {
        (void)nlohmann::json(text).dump();
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
    return true;
}

CredentialStore::CredentialStore(std::string application) : application_(std::move(application)) {
    // Checked once here, so the operations need to check only their own arguments.
    RequireText(application_, "application name");
}

CredentialStore::Status CredentialStore::Store(const std::string& key, const std::string& secret) {
    // Arguments are checked before the plugin is fetched, so bad text throws even where no keyring
    // exists.
    RequireText(key, "key");
    RequireText(secret, "secret");
    Call call("store", key);
    const IcecreamKeyringPlugin* keyring = Keyring();
    if (!keyring) return call.Unavailable();
    // With application "icecream" and key "token" the label is "icecream token".
    const std::string label = application_ + " " + key;
    return Call::StatusOf(keyring->store(call.report(), application_.c_str(), key.c_str(),
                                         label.c_str(), secret.c_str()));
}

CredentialStore::Lookup CredentialStore::Find(const std::string& key) const {
    RequireText(key, "key");
    Call call("read", key);
    const IcecreamKeyringPlugin* keyring = Keyring();
    if (!keyring) return {call.Unavailable(), {}};
    const Status status =
        Call::StatusOf(keyring->find(call.report(), application_.c_str(), key.c_str()));
    if (status != Status::Ok) return {status, {}};
    // The status, not the text, tells a stored empty secret from a missing one.
    return {status, std::move(call.found())};
}

CredentialStore::Status CredentialStore::Clear(const std::string& key) {
    RequireText(key, "key");
    Call call("clear", key);
    const IcecreamKeyringPlugin* keyring = Keyring();
    if (!keyring) return call.Unavailable();
    return Call::StatusOf(keyring->clear(call.report(), application_.c_str(), key.c_str()));
}

}  // namespace engine
