#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Assets by path, kept only while something holds them, so a scene's images go with it.
template <class T>
class WeakCache {
public:
    // The live asset for `key`, or a fresh one from `make` (which may throw).
    template <class Make>
    std::shared_ptr<T> Get(const std::string& key, Make&& make) {
        std::weak_ptr<T>& slot = entries_[key];
        if (auto hit = slot.lock()) return hit;
        std::shared_ptr<T> made = make();
        slot = made;
        return made;
    }

private:
    std::unordered_map<std::string, std::weak_ptr<T>> entries_;
};

}  // namespace engine
