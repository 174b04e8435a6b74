/*
 * Forwards coroutine and delayed-call requests to the current Runtime, with this behaviour as
 * their owner, which is what lets Component::Teardown cancel everything by owner. No routine or
 * timer is kept here.
 */
#include "engine/core/Behaviour.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // GameObject::RefreshActive stops routines at the moment of deactivation, so one begun
    // afterwards would miss that stop; the caller gets an empty handle.
    if (!gameObject().activeInHierarchy()) {
        spdlog::error("{}: a routine cannot start while the object is inactive", name());
        return {};
    }
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { Runtime::Current().StopRoutine(handle); }
void Behaviour::StopAllCoroutines() { Runtime::Current().StopRoutinesOf(*this); }

void Behaviour::Invoke(std::string_view method, float seconds) {
    Runtime::Current().Invoke(*this, std::string(method), seconds);
}
// A null name selects every pending call.
void Behaviour::CancelInvoke() { Runtime::Current().CancelInvoke(*this, nullptr); }
void Behaviour::CancelInvoke(std::string_view method) {
    const std::string m(method);
    Runtime::Current().CancelInvoke(*this, &m);
}
bool Behaviour::IsInvoking(std::string_view method) const {
    return Runtime::Current().IsInvoking(*this, std::string(method));
}

}  // namespace engine
