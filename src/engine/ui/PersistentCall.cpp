/*
 * Runs operations that are bound by name to a component. InvokeEvent goes through a copy of the
 * bound calls and then the handlers, with each step under its own Guard; Invoke finds the
 * component that has the name and calls it.
 */
#include "engine/ui/PersistentCall.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
bool HasMethod(Component& c, const std::string& method) {
    MethodTable table;
    c.Methods(table);
    return table.Find(method) != nullptr;
}
}  // namespace

void PersistentCall::Invoke() const {
    Component* c = target.get();
    if (!c) {
        spdlog::error("the target of '{}' is missing or destroyed", method);
        return;
    }
    // The target itself comes first, then its object's components in order. If none has the
    // method, c is still the target, and CallMethod reports the failure.
    if (!HasMethod(*c, method)) {
        for (const auto& other : c->gameObject().components())
            if (HasMethod(*other, method)) {
                c = other.get();
                break;
            }
    }
    c->CallMethod(method);  // logs when no component has it
}

void PersistentCall::Reflect(Fields& f) {
    f("target", target);
    f("method", method);
}

void InvokeEvent(const Component& source, const char* event,
                 const std::vector<PersistentCall>& calls, const Callbacks& handlers) {
    auto& runtime = Runtime::Current();
    const auto copy = calls;  // an operation may rebind the event
    for (const auto& call : copy) runtime.Guard(source, event, [&] { call.Invoke(); });
    runtime.Guard(source, event, [&] { handlers.Invoke(); });
}

}  // namespace engine
