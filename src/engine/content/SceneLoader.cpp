/*
 * Loads a scene by name or file into a new Scene that is not live, and hands it to the caller.
 * LoadFile checks the top-level shape, builds every object, and then fills in fields.
 */
#include "engine/content/SceneLoader.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

std::unique_ptr<Scene> SceneLoader::Load(Resources& resources, const std::string& name) {
    const std::filesystem::path relative = "scenes/" + name + ".scene.json";
    // An empty name or one with a slash is never looked up and ends as "no such scene".
    const auto file = name.find('/') == std::string::npos && !name.empty()
                          ? resources.Find(relative)
                          : std::filesystem::path();
    if (file.empty()) throw ContentError(relative.string(), "no such scene");
    return LoadFile(resources, file);
}

std::unique_ptr<Scene> SceneLoader::LoadFile(Resources& resources,
                                             const std::filesystem::path& file) {
    std::string name = file.filename().string();
    // Cuts at the first dot: town.scene.json gives "town".
    name = name.substr(0, name.find('.'));
    // Must outlive ApplyFields, because the builder keeps pointers into it.
    const auto json = ReadContentFile(file);
    if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
        throw ContentError(file.string(), "a scene is an object with an \"objects\" array");
    for (const auto& [key, value] : json.items())
        if (key != "objects") throw ContentError(file.string(), "unknown key '" + key + "'");
    auto staged = std::make_unique<Scene>(name, false);
    ObjectBuilder builder(resources, file.string(), *staged);
    for (const auto& object : json["objects"]) builder.Build(object);
    builder.ApplyFields();
    return staged;
}

}  // namespace engine
