#pragma once

#include <filesystem>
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
    // A scene file anywhere (test fixtures); the scene is named after the file.
    static std::unique_ptr<Scene> LoadFile(Resources& resources, const std::filesystem::path& file);
};

}  // namespace engine
