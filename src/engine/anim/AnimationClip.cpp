/*
 * Loads clips through a per-runtime cache and computes a curve's value at a given time. Load finds
 * and reads a file on the first request for a path and returns the same shared clip after that.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/anim/AnimFiles.h"
#include "engine/anim/AnimationClipReader.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/content/ContentFile.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

AnimValue AnimationCurve::Sample(float time) const {
    if (keys.empty()) return {};
    // Finds the first key later than `time`, so a key exactly at `time` counts as reached, and of
    // several keys at one time the last one wins.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front().value;
    const Keyframe& from = *(after - 1);
    if (after == keys.end() || property->stepped) return from.value;
    const Keyframe& to = *after;
    // The divisor is above 0, since from.time <= time < to.time. With 0 at 1 s and 10 at 3 s, time
    // 1.5 gives f = 0.25 and the value 2.5.
    const float f = (time - from.time) / (to.time - from.time);
    AnimValue out;
    for (int i = 0; i < components; ++i)
        out.numbers[i] = Lerp(from.value.numbers[i], to.value.numbers[i], f);
    return out;
}

AnimationClip::AnimationClip(std::string path, float length, bool loop,
                             std::vector<AnimationCurve> curves, std::vector<AnimationEvent> events)
    : path_(std::move(path)),
      length_(length),
      loop_(loop),
      curves_(std::move(curves)),
      events_(std::move(events)) {
    // A stable sort keeps events with equal times in the order in which they were given.
    std::stable_sort(
        events_.begin(), events_.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
    auto& cache = Runtime::Current().animation().clips();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const auto file = FindAnimFile(path, ".anim.json");
    auto clip = ReadAnimationClip(ReadContentFile(file), path, file.string());
    // Reached only when reading succeeded, so a clip that failed to load is tried again on the
    // next request.
    cache.emplace(path, clip);
    return clip;
}

}  // namespace engine
