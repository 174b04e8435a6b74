#pragma once

#include <istream>
#include <string>

namespace engine {

// PRETTY_NAME from an os-release file (shell-style assignments, quoted or not);
// empty when the file has none.
std::string PrettyNameFromOsRelease(std::istream& in);

}  // namespace engine
