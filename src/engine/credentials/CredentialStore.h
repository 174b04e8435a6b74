#pragma once

#include <string>

namespace engine {

// The game's account tokens in the desktop's protected storage: the Secret Service through
// libsecret, in the default collection, each item under the attributes "application" and
// "key". A locked or missing default collection is Unavailable, as is a missing service;
// nothing here asks the user to unlock anything. A missing service is logged once per run,
// a locked keyring at each call, both as warnings; a failing service is an error each time. Keys
// and secrets are UTF-8 text. Secrets are never logged. libsecret is loaded (through the engine's
// keyring plugin) by the first Store, Find or Clear; when it cannot be, that is logged and every
// call is Unavailable.
class CredentialStore {
public:
    enum class Status { Ok, NotFound, Unavailable };
    struct Lookup {
        Status status;
        std::string value;  // empty unless status is Ok
    };

    explicit CredentialStore(std::string application = "icecream");

    // Whether the keyring can hold the text: UTF-8 without a NUL byte.
    static bool IsText(const std::string& text);

    // Replaces any secret stored before under the key. Throws std::invalid_argument when the
    // key or secret is not UTF-8 text (a NUL byte included).
    Status Store(const std::string& key, const std::string& secret);
    Lookup Find(const std::string& key) const;
    // NotFound when there was nothing to clear.
    Status Clear(const std::string& key);

private:
    std::string application_;
};

}  // namespace engine
