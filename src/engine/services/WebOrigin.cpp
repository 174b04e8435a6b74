#include "engine/services/WebOrigin.h"

#include <glib.h>

#include <memory>

namespace engine {

std::optional<WebOrigin> OriginOf(std::string_view address) {
    const std::string text(address);
    if (text.find('\0') != std::string::npos) return std::nullopt;
    GError* error = nullptr;
    GUri* uri = g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, &error);
    if (!uri) {
        g_clear_error(&error);
        return std::nullopt;
    }
    const std::unique_ptr<GUri, decltype(&g_uri_unref)> owned(uri, g_uri_unref);
    const char* host = g_uri_get_host(uri);
    if (!host || !*host || g_uri_get_userinfo(uri)) return std::nullopt;
    WebOrigin origin;
    gchar* scheme = g_ascii_strdown(g_uri_get_scheme(uri), -1);
    gchar* lowerHost = g_ascii_strdown(host, -1);
    origin.scheme = scheme;
    origin.host = lowerHost;
    g_free(scheme);
    g_free(lowerHost);
    origin.port = g_uri_get_port(uri);
    if (origin.port < 0 && origin.scheme == "http") origin.port = 80;
    if (origin.port < 0 && origin.scheme == "https") origin.port = 443;
    return origin;
}

bool IsLoopbackHttp(const WebOrigin& origin) {
    return origin.scheme == "http" &&
           (origin.host == "127.0.0.1" || origin.host == "::1" || origin.host == "localhost");
}

}  // namespace engine
