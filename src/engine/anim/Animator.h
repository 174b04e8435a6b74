#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimProperties.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    // Seconds one play of the state takes at its own speed (the clip's length / state speed).
    float length = 0;
    // Play time over the clip's length. It keeps growing past 1 for a looping clip (2.5 is
    // halfway through the third loop); a clip that does not loop stops at exactly 1.
    float normalizedTime = 0;
    bool loop = false;

    bool IsName(std::string_view state) const { return !name.empty() && name == state; }
};

// Plays the states of a controller on its object and the object's descendants. The default
// state starts whenever the animator is enabled. Each frame (after LateUpdate) the current
// state's time moves on by deltaTime * speed * the state's speed, its curves are written, and
// the events passed are sent to every component of the object that has the named operation.
// As in Unity with "write defaults", a property some state animates but the current one does
// not is held at the value it had when the animator bound it.
class Animator : public Component {
public:
    // For Play: keep the state's time when it is already playing, else start it from 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    float speed = 1;

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // Puts back what the old controller animated, binds the new one and starts its default.
    void SetController(std::shared_ptr<AnimatorController> controller);

    // Starts the named state at `normalizedTime` (a fraction of its clip). Only layer 0
    // exists; -1 means "the layer holding the state". An unknown state is logged and ignored.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    // Puts every animated property back to the value it had when first bound, binds again
    // (picking up children added since) and restarts the default state.
    void Rebind();
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    void Reflect(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    // One animated property of one object, with the value it had when bound.
    struct Binding {
        Ref<Object> target;
        const PropertyTarget* how;
        AnimValue original;
        int components;
        Object* live = nullptr;  // the target as last checked, or null once it is gone
    };

    void Advance(float dt);
    void Bind();
    std::vector<int> BindClip(const AnimationClip& clip);
    void RestoreDefaults();
    // The binding's target, or null once it is gone. Checking each reference every frame
    // costs more than the writes; they are checked again only after something was destroyed.
    Object* Target(int binding);
    void StartState(int state, float normalizedTime);
    void Apply(const AnimatorState& state, double clipTime);
    void FireEvents(const AnimatorState& state, double from, double to, bool includeFrom);
    // A looping clip's events fire in at most this many of the loops one advance passes.
    static constexpr int kMostLoopsAFrame = 4;
    void SendEvent(const AnimatorState& state, std::size_t eventIndex);

    std::shared_ptr<AnimatorController> controller_;
    bool bound_ = false;
    std::vector<Binding> bindings_;
    // Per state: the binding of each of its clip's curves (-1 when the target is missing), and
    // the bindings it leaves alone, which hold their defaults while it plays.
    std::vector<std::vector<int>> curveBindings_;
    std::vector<std::vector<int>> heldBindings_;
    std::uint64_t checkedAt_ = kUnchecked;
    static constexpr std::uint64_t kUnchecked = std::numeric_limits<std::uint64_t>::max();

    int current_ = -1;
    double time_ = 0;          // seconds into the current state, growing across loops
    bool fresh_ = false;       // the state has not advanced yet, so events at its start are due
    unsigned generation_ = 0;  // counts state starts, so an event that plays a state stops the rest
    std::set<std::pair<const AnimationClip*, std::size_t>> reportedEvents_;
};

}  // namespace engine
