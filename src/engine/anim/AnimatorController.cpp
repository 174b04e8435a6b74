/*
 * Turns a controller file into a checked, shared list of states. Load looks in the runtime's cache
 * first; on a miss the JSON is read into plain entries, state names are resolved to indices, and
 * the constructor verifies the result. Animator relies on those checks when it indexes states and
 * uses their clips without testing them.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <stdexcept>

#include "engine/anim/AnimFiles.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/content/JsonFields.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// The file's shape, read through the field visitor so that mistyped or unknown keys are
// reported by name.
struct StateEntry {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    std::string next;
    void Reflect(Fields& f) {
        f("name", name);
        f("clip", clip);
        f("speed", speed);
        f("next", next);
    }
};

struct ControllerEntry {
    std::string defaultState;
    std::vector<StateEntry> states;
    void Reflect(Fields& f) {
        f("default", defaultState);
        f("states", states);
    }
};

std::shared_ptr<AnimatorController> ReadController(const nlohmann::json& root,
                                                   const std::string& path,
                                                   const std::string& file) {
    if (!root.is_object()) throw ContentError(file, "expected an object, got " + root.dump());
    ControllerEntry entry;
    try {
        JsonFieldReader reader(root, [](const nlohmann::json&) -> Object* {
            throw std::runtime_error("a controller holds no object references");
        });
        entry.Reflect(reader);
        // Has to follow Reflect, which is what marks keys as used.
        reader.CheckAllKeysUsed();
    } catch (const std::exception& e) {
        throw ContentError(file, e.what());
    }

    auto indexOf = [&](const std::string& name) {
        for (std::size_t i = 0; i < entry.states.size(); ++i)
            if (entry.states[i].name == name) return static_cast<int>(i);
        return -1;
    };
    std::vector<AnimatorState> states;
    for (auto& s : entry.states) {
        // All entries are read by now, so a state may name one listed after it. With Idle and Walk
        // in that order, a `next` of "Walk" becomes 1.
        const int next = s.next.empty() ? -1 : indexOf(s.next);
        if (!s.next.empty() && next < 0)
            throw ContentError(
                file, "state '" + s.name + "': next state '" + s.next + "' does not exist");
        // The clip can be moved out, but the name is copied: indexOf still searches the entries
        // for later states and for the default.
        states.push_back({s.name, std::move(s.clip), s.speed, next});
    }
    if (entry.defaultState.empty()) throw ContentError(file, "'default' is missing");
    const int defaultState = indexOf(entry.defaultState);
    if (defaultState < 0)
        throw ContentError(file, "default state '" + entry.defaultState + "' does not exist");
    // Validation inside the constructor names the file the same way.
    try {
        return std::make_shared<AnimatorController>(path, std::move(states), defaultState);
    } catch (const ContentError& e) {
        // Only the problem text is taken over, so the message names the real file in place of the
        // short path the constructor knows.
        throw ContentError(file, e.problem());
    }
}

}  // namespace

AnimatorController::AnimatorController(std::string path, std::vector<AnimatorState> states,
                                       int defaultState)
    : path_(std::move(path)), states_(std::move(states)), default_(defaultState) {
    auto fail = [&](const std::string& problem) { throw ContentError(path_, problem); };
    if (states_.empty()) fail("a controller needs at least one state");
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const auto& s = states_[i];
        const std::string where = "state '" + s.name + "'";
        if (s.name.empty()) fail("state " + std::to_string(i) + " has no name");
        // Find returns the first match, so a repeated name shows up at its later index: in Idle,
        // Walk, Idle, state 2 finds 0.
        if (Find(s.name) != static_cast<int>(i)) fail(where + " is named twice");
        if (!s.clip) fail(where + " has no clip");
        // The finite test is needed for NaN, which would pass the comparison with 0. Speed 0 is
        // allowed and keeps the state at its starting time.
        if (!std::isfinite(s.speed) || s.speed < 0) fail(where + ": speed must be 0 or more");
        if (s.next >= static_cast<int>(states_.size())) fail(where + ": next state out of range");
        // Animator moves on only when a non-looping clip reaches its end, so this `next` could
        // never be followed.
        if (s.next >= 0 && s.clip->loop())
            fail(where + ": clip '" + s.clip->path() +
                 "' loops, so it never ends to go to the next state");
    }
    if (default_ < 0 || default_ >= static_cast<int>(states_.size()))
        fail("default state out of range");
}

int AnimatorController::Find(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    auto& cache = Runtime::Current().animation().controllers();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const auto file = FindAnimFile(path, ".controller.json");
    auto controller = ReadController(ReadContentFile(file), path, file.string());
    // Reached only when reading succeeded: a broken file throws earlier and leaves no entry, so a
    // later Load tries it again.
    cache.emplace(path, controller);
    return controller;
}

}  // namespace engine
