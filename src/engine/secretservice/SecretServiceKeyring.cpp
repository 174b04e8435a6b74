// The keyring plugin on the desktop's Secret Service, through libsecret.
#include <libsecret/secret.h>

#include <memory>
#include <string>

#include "engine/credentials/KeyringPlugin.h"

namespace {

// Built once, kept for the life of the program.
const SecretSchema* Schema() {
    // The two named attributes, application and key, identify an item; the final nullptr ends the
    // variable argument list. With SECRET_SCHEMA_NONE libsecret also matches the schema name on
    // lookup, so changing that name or an attribute hides items stored before.
    static SecretSchema* const schema = secret_schema_new(
        "org.icecream.Credential", SECRET_SCHEMA_NONE, "application",
        SECRET_SCHEMA_ATTRIBUTE_STRING, "key", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return schema;
}

// Lets unique_ptr give back the reference that the libsecret call handed over; a null pointer
// never reaches the deleter.
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using ObjectPtr = std::unique_ptr<T, ObjectUnref>;

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

// Passwords from libsecret go back through secret_password_free, which wipes the text before
// releasing it; plain g_free would leave it in memory.
struct PasswordFree {
    void operator()(gchar* password) const { secret_password_free(password); }
};
using PasswordPtr = std::unique_ptr<gchar, PasswordFree>;

// The text belongs to the caller's string, so the pointer handed to the callback is good only
// until that call returns.
void Problem(const IcecreamKeyringReport* report, int fault, const std::string& text) {
    report->problem(report->user, fault, text.c_str());
}

// Whether the default collection can be used without asking the user anything. Checked first
// because a locked collection makes libsecret answer "not found", or start an unlock prompt.
bool DefaultCollectionOpen(const IcecreamKeyringReport* report) {
    GError* raw = nullptr;
    ObjectPtr<SecretService> service(secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &raw));
    // Takes over the GError, if one was set, so each return below frees it.
    ErrorPtr error(raw);
    if (!service) {
        // An unreachable service gets its own code, ABSENT; failed calls report 1, and a missing
        // or locked default collection reports 0.
        Problem(report, ICECREAM_KEYRING_ABSENT,
                std::string("no Secret Service: ") + error->message);
        return false;
    }
    ObjectPtr<SecretCollection> collection(secret_collection_for_alias_sync(
        service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &raw));
    error.reset(raw);
    // Tested before the collection, because a null collection without an error means that no
    // default one is set, which is a different report.
    if (error) {
        Problem(report, 1, std::string("the Secret Service failed: ") + error->message);
        return false;
    }
    if (!collection) {
        Problem(report, 0, "the keyring has no default collection");
        return false;
    }
    if (secret_collection_get_locked(collection.get())) {
        Problem(report, 0, "the default keyring is locked");
        return false;
    }
    return true;
}

// Reports a failed call; the messages come from the service and never hold the secret.
bool Failed(const IcecreamKeyringReport* report, GError* raw) {
    // Takes ownership of the error, so callers must not touch theirs after this call.
    const ErrorPtr error(raw);
    if (!error) return false;
    Problem(report, 1, error->message);
    return true;
}

int Store(const IcecreamKeyringReport* report, const char* application, const char* key,
          const char* label, const char* secret) {
    if (!DefaultCollectionOpen(report)) return ICECREAM_KEYRING_UNAVAILABLE;
    GError* error = nullptr;
    // Storing under the same application and key replaces the earlier secret. The outcome is read
    // from the error, not from the returned flag.
    secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label, secret, nullptr, &error,
                               "application", application, "key", key, nullptr);
    return Failed(report, error) ? ICECREAM_KEYRING_UNAVAILABLE : ICECREAM_KEYRING_OK;
}

int Find(const IcecreamKeyringReport* report, const char* application, const char* key) {
    if (!DefaultCollectionOpen(report)) return ICECREAM_KEYRING_UNAVAILABLE;
    GError* error = nullptr;
    // The nonpageable variant keeps the secret in memory that is not swapped to disk.
    const PasswordPtr secret(secret_password_lookup_nonpageable_sync(
        Schema(), nullptr, &error, "application", application, "key", key, nullptr));
    // A failed lookup also returns null, so the error must be ruled out before null can mean not
    // found.
    if (Failed(report, error)) return ICECREAM_KEYRING_UNAVAILABLE;
    if (!secret) return ICECREAM_KEYRING_NOT_FOUND;
    // The secret is passed with its length, without the closing NUL, and is freed when Find
    // returns; the pointer is valid only during the callback.
    report->found(report->user, secret.get(), std::char_traits<char>::length(secret.get()));
    return ICECREAM_KEYRING_OK;
}

int Clear(const IcecreamKeyringReport* report, const char* application, const char* key) {
    if (!DefaultCollectionOpen(report)) return ICECREAM_KEYRING_UNAVAILABLE;
    GError* error = nullptr;
    const gboolean removed = secret_password_clear_sync(Schema(), nullptr, &error, "application",
                                                        application, "key", key, nullptr);
    // The removed flag is false both after an error and when nothing matched; checking the error
    // first keeps the two apart.
    if (Failed(report, error)) return ICECREAM_KEYRING_UNAVAILABLE;
    return removed ? ICECREAM_KEYRING_OK : ICECREAM_KEYRING_NOT_FOUND;
}

}  // namespace

// C linkage and default visibility keep the name unmangled and exported, so a host can look it up
// by name.
extern "C" __attribute__((visibility("default"))) const IcecreamKeyringPlugin*
icecream_keyring_plugin(void) {
    // Static, so the returned pointer stays valid after the call.
    static const IcecreamKeyringPlugin plugin{ICECREAM_KEYRING_ABI, Store, Find, Clear};
    return &plugin;
}
