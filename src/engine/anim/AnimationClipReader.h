#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

// The clip described by a .anim.json file's content:
//   {"length":1, "loop":false,
//    "curves":[{"path":"Arm", "property":"position", "keys":[[0,[0,0]], [0.5,[1,0]]]}, ...],
//    "events":[{"time":0.5, "function":"OnHalf"}]}
// Throws ContentError naming `file` and the place and nature of the first problem.
std::shared_ptr<AnimationClip> ReadAnimationClip(const nlohmann::json& root,
                                                 const std::string& path, const std::string& file);

}  // namespace engine
