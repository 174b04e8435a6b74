#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Routine.h"

namespace TaviAPI {

// Exact equality and the standard hash of a float: durations are cache keys as they are.
struct FloatComparer {
    bool operator()(float a, float b) const { return a == b; }
    std::size_t operator()(float v) const { return std::hash<float>()(v); }
};

// Shared wait instructions for timed routines: one per distinct duration, never evicted.
class CoroutineAPI {
public:
    static const engine::WaitForSeconds& WaitForSeconds(float seconds);
    static const engine::WaitForEndOfFrame& WaitForEndOfFrame();
    static const engine::WaitForFixedUpdate& WaitForFixedUpdate();

private:
    using Cache = std::unordered_map<float, std::unique_ptr<engine::WaitForSeconds>, FloatComparer,
                                     FloatComparer>;
    static Cache& _timeInterval();
};

}  // namespace TaviAPI
