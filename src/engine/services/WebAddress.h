#pragma once

#include <string>
#include <string_view>

namespace engine {

// True for an absolute http or https address with a host and no whitespace or control
// characters: the only addresses the game may hand to the desktop's URL opener.
bool IsWebAddress(std::string_view address);

// `text` percent-encoded for a query value or name: everything but RFC 3986's unreserved
// characters (letters, digits, "-._~") becomes %XX, byte by byte.
std::string EncodeQueryComponent(std::string_view text);

}  // namespace engine
