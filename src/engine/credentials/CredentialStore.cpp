#include "engine/credentials/CredentialStore.h"

#include <libsecret/secret.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// Built once, kept for the life of the program.
const SecretSchema* Schema() {
    static SecretSchema* const schema =
        secret_schema_new("org.icecream.Credential", SECRET_SCHEMA_NONE, "application",
                          SECRET_SCHEMA_ATTRIBUTE_STRING, "key", SECRET_SCHEMA_ATTRIBUTE_STRING,
                          nullptr);
    return schema;
}

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using ObjectPtr = std::unique_ptr<T, ObjectUnref>;

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

struct PasswordFree {
    void operator()(gchar* password) const { secret_password_free(password); }
};
using PasswordPtr = std::unique_ptr<gchar, PasswordFree>;

void RequireText(const std::string& text, const char* what) {
    // With a length, g_utf8_validate also refuses NUL bytes, which D-Bus strings cannot hold.
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        throw std::invalid_argument(std::string("credentials: the ") + what +
                                    " is not UTF-8 text");
    }
}

// Whether the default collection can be used without asking the user anything. Checked first
// because a locked collection makes libsecret answer "not found", or start an unlock prompt.
bool DefaultCollectionOpen(const char* operation, const std::string& key) {
    GError* raw = nullptr;
    ObjectPtr<SecretService> service(secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &raw));
    ErrorPtr error(raw);
    if (!service) {
        spdlog::error("credentials: cannot {} '{}': no Secret Service: {}", operation, key,
                      error->message);
        return false;
    }
    ObjectPtr<SecretCollection> collection(secret_collection_for_alias_sync(
        service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &raw));
    error.reset(raw);
    if (error) {
        spdlog::error("credentials: cannot {} '{}': the Secret Service failed: {}", operation,
                      key, error->message);
        return false;
    }
    if (!collection) {
        spdlog::warn("credentials: cannot {} '{}': the keyring has no default collection",
                     operation, key);
        return false;
    }
    if (secret_collection_get_locked(collection.get())) {
        spdlog::warn("credentials: cannot {} '{}': the default keyring is locked", operation, key);
        return false;
    }
    return true;
}

// Logs a failed call; the messages come from the service and never hold the secret.
bool Failed(GError* raw, const char* operation, const std::string& key) {
    const ErrorPtr error(raw);
    if (!error) return false;
    spdlog::error("credentials: cannot {} '{}': {}", operation, key, error->message);
    return true;
}

}  // namespace

CredentialStore::CredentialStore(std::string application) : application_(std::move(application)) {
    RequireText(application_, "application name");
}

CredentialStore::Status CredentialStore::Store(const std::string& key, const std::string& secret) {
    RequireText(key, "key");
    RequireText(secret, "secret");
    if (!DefaultCollectionOpen("store", key)) return Status::Unavailable;
    const std::string label = application_ + " " + key;
    GError* error = nullptr;
    secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                               nullptr, &error, "application", application_.c_str(), "key",
                               key.c_str(), nullptr);
    return Failed(error, "store", key) ? Status::Unavailable : Status::Ok;
}

CredentialStore::Lookup CredentialStore::Find(const std::string& key) const {
    RequireText(key, "key");
    if (!DefaultCollectionOpen("read", key)) return {Status::Unavailable, {}};
    GError* error = nullptr;
    const PasswordPtr secret(secret_password_lookup_nonpageable_sync(
        Schema(), nullptr, &error, "application", application_.c_str(), "key", key.c_str(),
        nullptr));
    if (Failed(error, "read", key)) return {Status::Unavailable, {}};
    if (!secret) return {Status::NotFound, {}};
    return {Status::Ok, secret.get()};
}

CredentialStore::Status CredentialStore::Clear(const std::string& key) {
    RequireText(key, "key");
    if (!DefaultCollectionOpen("clear", key)) return Status::Unavailable;
    GError* error = nullptr;
    const gboolean removed = secret_password_clear_sync(Schema(), nullptr, &error, "application",
                                                        application_.c_str(), "key", key.c_str(),
                                                        nullptr);
    if (Failed(error, "clear", key)) return Status::Unavailable;
    return removed ? Status::Ok : Status::NotFound;
}

}  // namespace engine
