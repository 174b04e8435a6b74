#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// Content by path. Files are looked up in the asset roots in order: the source assets, then
// what the build made from them (sheets, sounds).
class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> roots);
    ~Resources();

    // The first root holding `relative`, or an empty path (also for absolute paths and paths
    // that climb out of the roots).
    std::filesystem::path Find(const std::filesystem::path& relative) const;
    // The same for the first of `relative` + each of `endings` that a root holds, root by root:
    // an earlier root's file wins over a later root's, whatever its ending.
    std::filesystem::path FindAny(const std::string& relative,
                                  const std::vector<std::string>& endings) const;
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    // The template "Prefabs/KELVANO" from Resources/Prefabs/KELVANO.prefab.json: a live-less
    // object tree to Instantiate from. Loaded once; throws ContentError when broken or missing.
    GameObject* LoadTemplate(const std::string& path);
    // The file of that template, or an empty path when there is none.
    std::filesystem::path TemplateFile(const std::string& path) const;

    static Resources& Current();

private:
    std::vector<std::filesystem::path> roots_;
    std::unique_ptr<Scene> templates_;
    std::unordered_map<std::string, GameObject*> loaded_;
    std::vector<std::string> loading_;
};

}  // namespace engine
