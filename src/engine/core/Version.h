/*
 * Gives the code that includes it one engine name.
 */
#pragma once

namespace engine {
inline constexpr const char* kEngineName = "icecream-engine";
}
