#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// An owner of root game objects. A live scene's objects run; templates sit in a scene that
// is not live, so they are never awoken, updated or drawn.
class Scene {
public:
    Scene(std::string name, bool live) : name_(std::move(name)), live_(live) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool live() const { return live_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class Runtime;
    std::string name_;
    bool live_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
