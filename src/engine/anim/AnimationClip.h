#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimProperties.h"

namespace engine {

struct Keyframe {
    float time = 0;
    AnimValue value;
};

// The keys of one property on one object: `path` is "" for the animator's own object or a
// descendant's path of child names ("Arm/Hand"). Keys are in ascending time.
struct AnimationCurve {
    std::string path;
    const AnimProperty* property = nullptr;
    int components = 1;  // numbers per key
    std::vector<Keyframe> keys;

    // Before the first key, the first key's value; after the last, the last's. In between,
    // numbers move linearly from key to key, unless the property is stepped, in which case
    // the value is that of the last key at or before `time`.
    AnimValue Sample(float time) const;
};

// At `time` in the clip, the named operation is called on the animator's object.
struct AnimationEvent {
    float time = 0;
    std::string function;
};

// Keyframed curves and events over `length` seconds, from anim/<path>.anim.json.
class AnimationClip {
public:
    // Loaded once per runtime; throws ContentError naming the file and what is wrong.
    static std::shared_ptr<AnimationClip> Load(const std::string& path);

    // Events are kept in time order.
    AnimationClip(std::string path, float length, bool loop, std::vector<AnimationCurve> curves,
                  std::vector<AnimationEvent> events);

    const std::string& path() const { return path_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationCurve>& curves() const { return curves_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::string path_;
    float length_;
    bool loop_;
    std::vector<AnimationCurve> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
