#pragma once

#include <memory>
#include <string>

namespace engine {

class Resources;
class Scene;

// Scene files: assets/scenes/<Name>.scene.json, {"objects": [ ... ]} in file order.
class SceneLoader {
public:
    // The scene's objects built into a scene that is not live yet; throws ContentError.
    static std::unique_ptr<Scene> Load(Resources& resources, const std::string& name);
};

}  // namespace engine
