#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Standard Base64 (RFC 4648, with padding) of `size` bytes, as pages read it.
std::string Base64Encode(const std::uint8_t* data, std::size_t size);

}  // namespace engine
