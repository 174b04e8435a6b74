#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where a page comes from: scheme and host in lower case, and the port, the scheme's default
// filled in for http and https (-1 for a scheme without one).
struct WebOrigin {
    std::string scheme, host;
    int port = -1;
    bool operator==(const WebOrigin&) const = default;
};

// The origin of an absolute address, read by the platform's URI parser (GLib's on the
// desktop, the browser's in a page); none when the address does not parse, has no host, or
// carries user-info (a name or password before an "@"), which
// only ever serves to make an address look like another.
std::optional<WebOrigin> OriginOf(std::string_view address);

// Whether the origin is plain http on this machine (127.0.0.1, ::1 or localhost).
bool IsLoopbackHttp(const WebOrigin& origin);

namespace detail {
// The platform's part: scheme, host and the port the address gives (-1 for none).
std::optional<WebOrigin> ParseOrigin(const std::string& address);
}  // namespace detail

}  // namespace engine
