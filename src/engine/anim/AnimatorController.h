#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    // The state that follows when this (non-looping) state's clip ends; -1 for none.
    int next = -1;
};

// Named states playing clips, from anim/<path>.controller.json:
//   {"default":"Idle", "states":[{"name":"Idle","clip":"Customer_Idle"},
//                                {"name":"Walk","clip":"Customer_Walk","speed":1,"next":"Idle"}]}
class AnimatorController {
public:
    // Loaded once per runtime with its clips; throws ContentError naming the file (and the
    // clip's file when a clip is broken).
    static std::shared_ptr<AnimatorController> Load(const std::string& path);

    // Throws ContentError (with `path` as the file) when the states do not fit together.
    AnimatorController(std::string path, std::vector<AnimatorState> states, int defaultState);

    const std::string& path() const { return path_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    int defaultState() const { return default_; }
    // The state's index, or -1.
    int Find(std::string_view name) const;

private:
    std::string path_;
    std::vector<AnimatorState> states_;
    int default_;
};

}  // namespace engine
