#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Methods.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// A part of a game object. The engine calls Awake once when the object first becomes active
// in the hierarchy, OnEnable/OnDisable as the component becomes enabled-and-active or stops
// being so, and OnDestroy when it is destroyed (only if it was awoken).
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;

    // Editor values, for content loading and cloning.
    virtual void Reflect(Fields&) {}
    // Operations callable by name.
    virtual void Methods(MethodTable&) {}
    // Calls the named operation; false (and a log line) when this class has none of that name.
    bool CallMethod(std::string_view method);
    // Whether this class has an operation of that name (asks without logging).
    bool HasMethod(std::string_view method);

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    void Activate();
    void Deactivate();
    void Teardown();
    const MethodTable& MethodsOfClass();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
};

}  // namespace engine
