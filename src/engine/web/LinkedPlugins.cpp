// A page cannot open shared libraries: the plugins' browser forms are linked into the
// program, and opening a plugin finds its entry among them.
#include <spdlog/spdlog.h>

#include <cstring>

#include "engine/credentials/KeyringPlugin.h"
#include "engine/services/Plugin.h"
#include "engine/webview/WebViewPlugin.h"

extern "C" const IcecreamKeyringPlugin* icecream_keyring_plugin(void);
extern "C" const IcecreamWebViewPlugin* icecream_webview_plugin(void);

namespace engine {

const void* OpenPlugin(const char* what, const std::string&, const char* entry,
                       const std::function<const void*(void* symbol)>& read) {
    void* symbol = nullptr;
    if (std::strcmp(entry, ICECREAM_KEYRING_ENTRY) == 0)
        symbol = reinterpret_cast<void*>(&icecream_keyring_plugin);
    else if (std::strcmp(entry, ICECREAM_WEBVIEW_ENTRY) == 0)
        symbol = reinterpret_cast<void*>(&icecream_webview_plugin);
    if (const void* table = symbol ? read(symbol) : nullptr) return table;
    spdlog::warn("{}: no plugin in this page", what);
    return nullptr;
}

}  // namespace engine
