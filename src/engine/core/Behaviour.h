#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

// A scripted component: first-update, per-frame and fixed-step callbacks, timed routines
// and delayed calls by operation name.
class Behaviour : public Component {
public:
    // Runs the routine at once up to its first wait. It ends with this behaviour, or when
    // the game object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Calls the named operation after `seconds` of game time.
    void Invoke(std::string_view method, float seconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    bool started() const { return started_; }

protected:
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}

private:
    friend class Runtime;
    friend class Component;
    bool started_ = false;
    bool startQueued_ = false;
    std::size_t slot_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
