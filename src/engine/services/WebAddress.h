#pragma once

#include <string_view>

namespace engine {

// True for an absolute http or https address with a host and no whitespace or control
// characters: the only addresses the game may hand to the desktop's URL opener.
bool IsWebAddress(std::string_view address);

}  // namespace engine
