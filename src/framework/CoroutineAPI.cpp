/*
 * Hands out shared wait objects by reference, created on first use and kept until the program
 * ends, so callers must not delete them.
 */
#include "framework/CoroutineAPI.h"

namespace TaviAPI {

CoroutineAPI::Cache& CoroutineAPI::_timeInterval() {
    static Cache cache;
    return cache;
}

const engine::WaitForSeconds& CoroutineAPI::WaitForSeconds(float seconds) {
    auto& cache = _timeInterval();
    auto it = cache.find(seconds);
    if (it == cache.end())
        it = cache.emplace(seconds, std::make_unique<engine::WaitForSeconds>(seconds)).first;
    // Refers to the heap object, which stays put when the map grows.
    return *it->second;
}

const engine::WaitForEndOfFrame& CoroutineAPI::WaitForEndOfFrame() {
    static const engine::WaitForEndOfFrame wait;
    return wait;
}

const engine::WaitForFixedUpdate& CoroutineAPI::WaitForFixedUpdate() {
    static const engine::WaitForFixedUpdate wait;
    return wait;
}

}  // namespace TaviAPI
