// The credential store's keyring in a page: the tokens live in the program's memory for the
// page's life only. Browser storage offers no place safe for a secret, so none is written.
#include <map>
#include <string>
#include <utility>

#include "engine/credentials/KeyringPlugin.h"

namespace {

std::map<std::pair<std::string, std::string>, std::string>& Items() {
    static std::map<std::pair<std::string, std::string>, std::string> items;
    return items;
}

int Store(const IcecreamKeyringReport*, const char* application, const char* key, const char*,
          const char* secret) {
    Items()[{application, key}] = secret;
    return ICECREAM_KEYRING_OK;
}

int Find(const IcecreamKeyringReport* report, const char* application, const char* key) {
    const auto found = Items().find({application, key});
    if (found == Items().end()) return ICECREAM_KEYRING_NOT_FOUND;
    report->found(report->user, found->second.data(), found->second.size());
    return ICECREAM_KEYRING_OK;
}

int Clear(const IcecreamKeyringReport*, const char* application, const char* key) {
    return Items().erase({application, key}) ? ICECREAM_KEYRING_OK : ICECREAM_KEYRING_NOT_FOUND;
}

constexpr IcecreamKeyringPlugin kPageKeyring{ICECREAM_KEYRING_ABI, Store, Find, Clear};

}  // namespace

extern "C" const IcecreamKeyringPlugin* icecream_keyring_plugin(void) { return &kPageKeyring; }
