#pragma once

#include <string>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// An operation bound in content, as Unity's persistent listeners: the operation `method`
// of `target`. The target may name an object (or any component of it): the first of its
// components that has the operation runs it.
//   "onClick": [{"target": 12, "method": "OnStartButton"}]
struct PersistentCall {
    Ref<Component> target;
    std::string method;

    // Runs the operation; a missing target or operation is logged, not thrown.
    void Invoke() const;
    void Reflect(Fields& f);
};

// Runs the bound operations, then the code's handlers. What one throws is logged against
// `source`; the bound operations after it still run.
void InvokeEvent(const Component& source, const char* event,
                 const std::vector<PersistentCall>& calls, const Callbacks& handlers);

}  // namespace engine
