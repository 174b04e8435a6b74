/*
 * Finds content files in an ordered list of roots and builds templates into one scene that is not
 * live. LoadTemplate keeps each finished root object in loaded_. Its ObjectBuilder may call
 * LoadTemplate again for templates named inside the current one, and loading_ lists those still in
 * progress.
 */
#include "engine/content/Resources.h"

#include <algorithm>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Resources::Resources(std::vector<std::filesystem::path> roots)
    : roots_(std::move(roots)), templates_(std::make_unique<Scene>("templates", false)) {}

// Defined here, where Scene is complete, because std::unique_ptr needs the full type to delete it.
Resources::~Resources() = default;

Resources& Resources::Current() { return Runtime::Current().resources(); }

namespace {
// Content names files inside the asset roots only.
bool StaysInRoots(const std::filesystem::path& relative) {
    // An absolute path would replace the root in root / name. The test below compares whole parts:
    // a..b passes, a/../b does not.
    if (relative.empty() || relative.is_absolute()) return false;
    return std::none_of(relative.begin(), relative.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}
}  // namespace

std::filesystem::path Resources::Find(const std::filesystem::path& relative) const {
    return FindAny(relative.string(), {""});
}

std::filesystem::path Resources::FindAny(const std::string& relative,
                                         const std::vector<std::string>& endings) const {
    for (const auto& root : roots_)
        for (const auto& ending : endings) {
            const std::filesystem::path name = relative + ending;
            if (!StaysInRoots(name)) continue;
            auto candidate = root / name;
            if (std::filesystem::exists(candidate)) return candidate;
        }
    return {};
}

std::filesystem::path Resources::TemplateFile(const std::string& path) const {
    return Find("Resources/" + path + ".prefab.json");
}

GameObject* Resources::LoadTemplate(const std::string& path) {
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
    const auto file = TemplateFile(path);
    if (file.empty()) throw ContentError("Resources/" + path + ".prefab.json", "no such template");
    // If A uses B and B uses A, loading_ is {A, B} when A is asked for again. A field naming its
    // own template by path ends here too, as loaded_ is set only after ApplyFields.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end())
        throw ContentError(file.string(), "the template contains itself");
    loading_.push_back(path);
    try {
        const auto json = ReadContentFile(file);
        ObjectBuilder builder(*this, file.string(), *templates_);
        GameObject* root = builder.Build(json);
        builder.ApplyFields();
        loading_.pop_back();
        return loaded_[path] = root;
    } catch (...) {
        // Otherwise a second try would be reported as a template that contains itself.
        loading_.pop_back();
        throw;
    }
}

}  // namespace engine
