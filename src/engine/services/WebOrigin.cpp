/*
 * Turns an address into an origin that can be compared: the platform's parser splits it, then a
 * missing port becomes 80 for http or 443 for https.
 */
#include "engine/services/WebOrigin.h"

namespace engine {

std::optional<WebOrigin> OriginOf(std::string_view address) {
    const std::string text(address);
    // A parser taking a C string would stop at an embedded NUL and judge only the text before it.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    std::optional<WebOrigin> origin = detail::ParseOrigin(text);
    if (!origin) return std::nullopt;
    if (origin->port < 0 && origin->scheme == "http") origin->port = 80;
    if (origin->port < 0 && origin->scheme == "https") origin->port = 443;
    return origin;
}

bool IsLoopbackHttp(const WebOrigin& origin) {
    return origin.scheme == "http" &&
           (origin.host == "127.0.0.1" || origin.host == "::1" || origin.host == "localhost");
}

}  // namespace engine
