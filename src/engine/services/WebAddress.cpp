/*
 * Checks web addresses and percent-encodes query text by plain string scanning. IsWebAddress cuts
 * out the scheme and the authority, and accepts the address when the scheme is http or https and
 * HostOf finds a host that is not empty.
 */
#include "engine/services/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

bool IsSpaceOrControl(unsigned char c) { return c <= 0x20 || c == 0x7f; }

bool IsWebScheme(std::string_view scheme) {
    std::string lower(scheme);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "http" || lower == "https";
}

// Drops user info up to the last '@' and the port after ':', so "user@host:80" gives "host".
// Inside brackets the colons belong to an IPv6 address: "[::1]:80" gives "::1".
std::string_view HostOf(std::string_view authority) {
    const auto at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return {};
        return authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    if (std::any_of(address.begin(), address.end(),
                    [](unsigned char c) { return IsSpaceOrControl(c); })) {
        return false;
    }
    const auto separator = address.find("://");
    if (separator == std::string_view::npos || !IsWebScheme(address.substr(0, separator))) {
        return false;
    }
    const auto rest = address.substr(separator + 3);
    return !HostOf(rest.substr(0, rest.find_first_of("/?#"))).empty();
}

std::string EncodeQueryComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        // What isalnum says of bytes from 0x80 up depends on the C locale, so they are ruled out
        // first; the UTF-8 bytes C3 A9 become "%C3%A9".
        if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

}  // namespace engine
