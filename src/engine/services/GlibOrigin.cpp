// Addresses on the desktop are read by GLib's URI parser.
#include <glib.h>

#include <memory>

#include "engine/services/WebOrigin.h"

namespace engine::detail {

std::optional<WebOrigin> ParseOrigin(const std::string& address) {
    GError* error = nullptr;
    // An address without a scheme fails to parse and gives no origin.
    GUri* uri = g_uri_parse(address.c_str(), G_URI_FLAGS_NONE, &error);
    if (!uri) {
        g_clear_error(&error);
        return std::nullopt;
    }
    const std::unique_ptr<GUri, decltype(&g_uri_unref)> owned(uri, g_uri_unref);
    const char* host = g_uri_get_host(uri);
    // Addresses with a user part, as in user@host, are turned away as well as those without a
    // host.
    if (!host || !*host || g_uri_get_userinfo(uri)) return std::nullopt;
    WebOrigin origin;
    // Scheme and host ignore case, so both are lowered to let equal origins compare equal.
    gchar* scheme = g_ascii_strdown(g_uri_get_scheme(uri), -1);
    gchar* lowerHost = g_ascii_strdown(host, -1);
    origin.scheme = scheme;
    origin.host = lowerHost;
    g_free(scheme);
    g_free(lowerHost);
    // GLib gives -1 when the address names no port.
    origin.port = g_uri_get_port(uri);
    return origin;
}

}  // namespace engine::detail
