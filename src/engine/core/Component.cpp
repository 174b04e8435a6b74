/*
 * Drives a component from waking to destruction and runs its named operations. Activate wakes it
 * once and then makes it live, Deactivate ends the live state, and Teardown finishes it for good.
 * The awoken_ and live_ flags record which callbacks have run, so OnEnable and OnDisable
 * alternate.
 */
#include "engine/core/Component.h"

#include <spdlog/spdlog.h>

#include <typeindex>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Types.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; Activate reads it once the object becomes
    // active.
    if (!owner_->activeInHierarchy()) return;
    if (enabled)
        Activate();
    else
        Deactivate();
}

void Component::Activate() {
    auto& runtime = Runtime::Current();
    if (!awoken_) {
        // Set before Awake runs, so a nested Activate cannot wake it twice. A disabled component
        // still gets Awake.
        awoken_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(this)) runtime.AddBehaviour(*b);
        runtime.Guard(*this, "Awake", [&] { Awake(); });
    }
    // Awake may have disabled, deactivated or destroyed this component, or already made it live
    // through a nested call, so everything is tested afterwards.
    if (live_ || !enabled_ || !owner_->activeInHierarchy() || destroyed()) return;
    live_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(this); b && !b->started_) runtime.QueueStart(*b);
    runtime.Guard(*this, "OnEnable", [&] { OnEnable(); });
}

void Component::Deactivate() {
    if (!live_) return;
    // Cleared first, so a nested Deactivate from OnDisable returns at once.
    live_ = false;
    Runtime::Current().Guard(*this, "OnDisable", [&] { OnDisable(); });
}

void Component::Teardown() {
    if (destroyed()) return;
    auto& runtime = Runtime::Current();
    Deactivate();
    if (auto* b = dynamic_cast<Behaviour*>(this)) {
        runtime.StopRoutinesOf(*b);
        runtime.CancelInvoke(*b, nullptr);
    }
    if (awoken_) runtime.Guard(*this, "OnDestroy", [&] { OnDestroy(); });
    if (auto* b = dynamic_cast<Behaviour*>(this)) runtime.RemoveBehaviour(*b);
    MarkDestroyed();
}

// The dynamic type is the key, so all instances of a class share one table. Methods fills it
// through the first instance only, so the list must not depend on instance state.
const MethodTable& Component::MethodsOfClass() {
    static std::unordered_map<std::type_index, MethodTable> tables;
    auto [it, fresh] = tables.try_emplace(typeid(*this));
    if (fresh) Methods(it->second);
    return it->second;
}

bool Component::HasMethod(std::string_view method) {
    return MethodsOfClass().Find(method) != nullptr;
}

bool Component::CallMethod(std::string_view method) {
    if (const auto* call = MethodsOfClass().Find(method)) {
        (*call)(*this);
        return true;
    }
    spdlog::error("{}: {} has no operation named '{}'", name(), Types::NameOf(*this), method);
    return false;
}

}  // namespace engine
