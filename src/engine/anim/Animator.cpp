/*
 * Plays the states of a controller by writing the values of their clips to an object and its
 * descendants. Bind resolves curves to targets and remembers the values found there, StartState
 * chooses a state and sets the clock, and Advance moves the clock, writes the values, fires the
 * events and may go on to the next state. The binding lists are indexed by state and curve of the
 * controller bound last, so a new controller needs a new Bind before it plays. Events run
 * component code that may start another state, which `generation_` reveals.
 */
#include "engine/anim/Animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

void Animator::Reflect(Fields& f) {
    f("controller", controller_);
    f("speed", speed);
}

// Enabling again restarts the default state but keeps earlier bindings, and with them the original
// values read when they were made.
void Animator::OnEnable() {
    if (!bound_) Bind();
    current_ = -1;
    if (controller_) StartState(controller_->defaultState(), 0);
    Runtime::Current().animation().Add(*this);
}

// The values written last stay on the objects; nothing is restored here.
void Animator::OnDisable() { Runtime::Current().animation().Remove(*this); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    // Must come before Bind, which clears the bindings this relies on and would otherwise record
    // the old clip's values as originals.
    RestoreDefaults();
    controller_ = std::move(controller);
    bound_ = false;
    current_ = -1;
    // While disabled, binding is put off: `bound_` is false, so OnEnable does it.
    if (!isActiveAndEnabled()) return;
    Bind();
    if (controller_) StartState(controller_->defaultState(), 0);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (layer != -1 && layer != 0) {
        spdlog::error("{}: the animator has only layer 0, not {} (playing '{}')", name(), layer,
                      state);
        return;
    }
    if (!controller_) {
        spdlog::error("{}: the animator has no controller to play '{}'", name(), state);
        return;
    }
    const int index = controller_->Find(state);
    if (index < 0) {
        spdlog::error("{}: controller '{}' has no state '{}'", name(), controller_->path(), state);
        return;
    }
    // Asking for the state that is already playing changes nothing, even if its clip has ended.
    // Another state starts from 0.
    if (normalizedTime == kKeepTime) {
        if (index == current_) return;
        normalizedTime = 0;
    }
    StartState(index, normalizedTime);
}

// Restoring first lets Bind read the original values again instead of animated ones. Unlike
// SetController, this binds even while disabled.
void Animator::Rebind() {
    RestoreDefaults();
    Bind();
    current_ = -1;
    if (controller_) StartState(controller_->defaultState(), 0);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) {
        spdlog::error("{}: the animator has only layer 0, not {}", name(), layer);
        return {};
    }
    if (current_ < 0) return {};
    const AnimatorState& state = controller_->states()[current_];
    const float length = state.clip->length();
    AnimatorStateInfo info;
    info.name = state.name;
    // The state's speed is counted, the animator's own is not: a 2 s clip at state speed 2 reports
    // 1 s.
    info.length = state.speed > 0 ? length / state.speed : length;
    // Grows past 1 in a looping clip, since `time_` is not wrapped: 5 s into a 2 s clip gives 2.5.
    // A clip of length 0 counts as finished.
    info.normalizedTime = length > 0 ? static_cast<float>(time_ / length) : 1.0f;
    info.loop = state.clip->loop();
    return info;
}

// ---- binding -----------------------------------------------------------------------------

void Animator::Bind() {
    bound_ = true;
    // Makes the next Target call fill in the `live` pointers of the new bindings.
    checkedAt_ = kUnchecked;
    bindings_.clear();
    curveBindings_.clear();
    heldBindings_.clear();
    if (!controller_) return;

    // States that share a clip share its result, so missing targets are warned about once per
    // clip. `curveBindings_` still gets one entry per state, in state order, because `current_`
    // indexes it.
    std::map<const AnimationClip*, std::vector<int>> byClip;
    for (const auto& state : controller_->states()) {
        auto [it, fresh] = byClip.try_emplace(state.clip.get());
        if (fresh) it->second = BindClip(*state.clip);
        curveBindings_.push_back(it->second);
    }
    // Needs the complete binding list, hence a second pass. If one state animates position and
    // colour and another only position, colour is held in the second, where Apply puts its
    // original value back.
    for (const auto& curves : curveBindings_) {
        std::vector<bool> animated(bindings_.size());
        for (int b : curves)
            if (b >= 0) animated[b] = true;
        auto& held = heldBindings_.emplace_back();
        for (std::size_t b = 0; b < bindings_.size(); ++b)
            if (!animated[b]) held.push_back(static_cast<int>(b));
    }
}

std::vector<int> Animator::BindClip(const AnimationClip& clip) {
    std::vector<int> out;
    for (const auto& curve : clip.curves()) {
        Transform* at = transform().Find(curve.path);
        const std::string& where = curve.path.empty() ? name() : curve.path;
        if (!at) {
            spdlog::warn("{}: clip '{}' animates '{}', which is not there", name(), clip.path(),
                         where);
            // The -1 keeps the result in step with the clip's curves, which Apply walks by the
            // same index.
            out.push_back(-1);
            continue;
        }
        Object* target = nullptr;
        const PropertyTarget* how = nullptr;
        for (const auto& candidate : curve.property->targets)
            if ((target = candidate.find(at->gameObject()))) {
                how = &candidate;
                break;
            }
        if (!target) {
            spdlog::warn("{}: clip '{}' animates the {} of '{}', which has nothing to take it",
                         name(), clip.path(), curve.property->name, where);
            out.push_back(-1);
            continue;
        }
        // Clips that animate the same value share one binding, so its original is read once, not
        // once for each clip.
        auto same = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
            return b.how == how && b.target.get() == target;
        });
        if (same == bindings_.end()) {
            bindings_.push_back({Ref<Object>(target), how, how->get(*target), curve.components});
            same = bindings_.end() - 1;
        }
        // Restoring must cover the widest curve: with curves of 2 and 3 numbers, 3 are written
        // back.
        same->components = std::max(same->components, curve.components);
        out.push_back(static_cast<int>(same - bindings_.begin()));
    }
    return out;
}

Object* Animator::Target(int binding) {
    // The references are resolved again only after some object has been destroyed; otherwise the
    // cached pointers still hold. A destroyed target gives null, which callers skip.
    if (checkedAt_ != Object::destructions()) {
        for (Binding& b : bindings_) b.live = b.target.get();
        checkedAt_ = Object::destructions();
    }
    return bindings_[binding].live;
}

void Animator::RestoreDefaults() {
    // Reads the references directly, not the `live` pointers, which may be out of date here.
    for (const auto& b : bindings_)
        if (Object* target = b.target.get()) b.how->set(*target, b.original, b.components);
}

// ---- playing -----------------------------------------------------------------------------

void Animator::StartState(int state, float normalizedTime) {
    const AnimationClip& clip = *controller_->states()[state].clip;
    // Turns a fraction of the clip into seconds: 0.25 of a 2 s clip is 0.5. A looping clip may
    // start beyond 1, so 1.5 gives 3 s, in its second loop. Values are not written until the next
    // Advance.
    double time = std::max(0.0f, normalizedTime) * static_cast<double>(clip.length());
    if (!clip.loop()) time = std::min(time, static_cast<double>(clip.length()));
    current_ = state;
    time_ = time;
    // Lets events that lie exactly at the starting time fire in the first Advance.
    fresh_ = true;
    ++generation_;
}

void Animator::Advance(float dt) {
    if (current_ < 0) return;
    // An event may swap the controller: keep this one (and its clips) alive meanwhile.
    const auto controller = controller_;
    const AnimatorState& state = controller->states()[current_];
    const AnimationClip& clip = *state.clip;
    const double length = clip.length();

    const double from = time_;
    // A negative speed counts as 0, so time never runs backwards.
    double to = from + static_cast<double>(dt) * std::max(0.0f, speed * state.speed);
    if (!clip.loop()) to = std::min(to, length);
    // The clock and `fresh_` are updated before any event is called, so a state started by an
    // event is not overwritten afterwards.
    time_ = to;
    const bool includeFrom = fresh_;
    fresh_ = false;

    Apply(state, clip.loop() ? std::fmod(to, length) : to);
    // Writing an "active" key may have switched this very object off.
    if (!isActiveAndEnabled()) return;
    const unsigned generation = generation_;
    FireEvents(state, from, to, includeFrom);
    // A state started by an event takes precedence over the automatic change below.
    if (generation_ != generation || !isActiveAndEnabled()) return;
    // The next state starts at 0, without the time left over from this frame, and its values first
    // appear in the next Advance.
    if (!clip.loop() && to >= length && state.next >= 0) StartState(state.next, 0);
}

void Animator::Apply(const AnimatorState& state, double clipTime) {
    for (int b : heldBindings_[current_]) {
        const Binding& binding = bindings_[b];
        if (Object* target = Target(b))
            binding.how->set(*target, binding.original, binding.components);
    }
    const auto& curves = state.clip->curves();
    const auto& bound = curveBindings_[current_];
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (bound[i] < 0) continue;
        const Binding& binding = bindings_[bound[i]];
        if (Object* target = Target(bound[i]))
            binding.how->set(*target, curves[i].Sample(static_cast<float>(clipTime)),
                             curves[i].components);
    }
}

void Animator::FireEvents(const AnimatorState& state, double from, double to, bool includeFrom) {
    const AnimationClip& clip = *state.clip;
    const auto& events = clip.events();
    if (events.empty()) return;
    // Event e happens at e.time + k * length in loop k; a clip that does not loop has loop 0 only.
    // Loops are counted in double (a tiny clip passes more than a long holds), and a frame
    // fires only the last few loops it passed: a clip far shorter than a frame would
    // otherwise call its events millions of times.
    const double length = clip.length();
    // In a 2 s clip, a frame from 1.5 to 4.5 touches loops 0 to 2, so `loops` is 3.
    const double firstLoop = clip.loop() ? std::floor(from / length) : 0;
    const double lastLoop = clip.loop() ? std::floor(to / length) : 0;
    const double loops = std::min(lastLoop - firstLoop + 1, static_cast<double>(kMostLoopsAFrame));
    // Written as a negation so that NaN is turned away as well.
    if (!(loops >= 1)) return;
    const unsigned generation = generation_;
    // Counts down so that the oldest loop comes first; with 3 loops ending in loop 2, `k` is 0, 1,
    // 2.
    for (int n = static_cast<int>(loops) - 1; n >= 0; --n) {
        const double k = lastLoop - n;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const double at = k * length + events[i].time;
            // The start of the frame is left out and its end included, so an event on the border
            // of two frames fires once. This also keeps a finished clip from repeating an event at
            // its end.
            if (at > to || at < from || (at == from && !includeFrom)) continue;
            SendEvent(state, i);
            // The remaining events belong to a state that is no longer playing, or to an animator
            // now switched off.
            if (generation_ != generation || !isActiveAndEnabled()) return;
        }
    }
}

void Animator::SendEvent(const AnimatorState& state, std::size_t eventIndex) {
    const AnimationEvent& event = state.clip->events()[eventIndex];
    // Like Unity's SendMessage: every component that has the operation, enabled or not.
    std::vector<Ref<Component>> receivers;
    // Receivers are gathered before any is called, because a called method may change the
    // component list. The references let one destroyed meanwhile be skipped.
    for (const auto& c : gameObject().components())
        if (c->HasMethod(event.function)) receivers.emplace_back(c.get());
    if (receivers.empty()) {
        // The set remembers clip and event, so a looping clip does not log the same error in every
        // loop.
        if (reportedEvents_.emplace(state.clip.get(), eventIndex).second)
            spdlog::error(
                "{}: clip '{}' has an event at {} s calling '{}', which no component of "
                "'{}' has",
                name(), state.clip->path(), event.time, event.function, name());
        return;
    }
    const std::string callback = "animation event '" + event.function + "'";
    auto& runtime = Runtime::Current();
    for (const auto& receiver : receivers)
        if (Component* c = receiver.get())
            runtime.Guard(*c, callback.c_str(), [&] { c->CallMethod(event.function); });
}

}  // namespace engine
