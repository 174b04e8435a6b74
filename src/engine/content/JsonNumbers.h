#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

// Content numbers that the engine keeps as int or float. nlohmann's get<int> wraps what is
// larger, and a double beyond float's range converts to float undefined: check first.

inline bool IsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= INT_MAX;
    return v.is_number_integer() && v.get<std::int64_t>() >= INT_MIN &&
           v.get<std::int64_t>() <= INT_MAX;
}

// Finite and within float's range (numbers too small for a float round to 0, which is fine).
inline bool IsFloat(const nlohmann::json& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

}  // namespace engine
