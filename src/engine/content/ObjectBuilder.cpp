/*
 * Turns one content file's JSON into game objects in two passes. Build creates the object tree,
 * records ids in ids_ and queues pointers to the field values in pending_; ApplyFields then feeds
 * them to each component's Reflect through a JsonFieldReader, whose references come back to
 * Resolve. Build every root object before calling ApplyFields, and keep the JSON alive and
 * unchanged until it returns. Templates come from Resources, which gives each file its own
 * builder, so ids count within one file only.
 */
#include "engine/content/ObjectBuilder.h"

#include <algorithm>
#include <array>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFields.h"
#include "engine/content/JsonNumbers.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Types.h"

namespace engine {

using nlohmann::json;

namespace {
constexpr std::array kObjectKeys{"id",        "name",       "tag",      "layer",   "active",
                                 "transform", "components", "children", "template"};
// Read outside Reflect, so ApplyFields removes them before CheckAllKeysUsed could reject them. A
// component field with one of these names would get no value from the file.
constexpr std::array kComponentKeys{"type", "id", "enabled"};

template <std::size_t N>
bool Allowed(const std::array<const char*, N>& keys, const std::string& key) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}
}  // namespace

ObjectBuilder::ObjectBuilder(Resources& resources, std::string file, Scene& staging)
    : resources_(resources), file_(std::move(file)), staging_(staging) {}

void ObjectBuilder::Fail(const std::string& where, const std::string& problem) const {
    throw ContentError(file_, where.empty() ? problem : where + ": " + problem);
}

GameObject* ObjectBuilder::Build(const json& object) { return Build(object, nullptr, ""); }

// Game objects and components share one set of ids: an object and a component that both have id 4
// are an error. A target without an id is not recorded, so no field can refer to it by number.
void ObjectBuilder::Remember(const json& object, Object& target, const std::string& where) {
    auto it = object.find("id");
    if (it == object.end()) return;
    if (!it->is_number_integer()) Fail(where, "id must be an integer, got " + it->dump());
    if (!ids_.emplace(it->get<long long>(), &target).second)
        Fail(where, "id " + it->dump() + " is used twice");
}

// path holds the ancestors' names and is empty for a root: a Shelf inside Shop gets the path
// "Shop" and is reported as object 'Shop/Shelf'.
GameObject* ObjectBuilder::Build(const json& object, GameObject* parent, const std::string& path) {
    if (!object.is_object()) Fail(path, "expected an object, got " + object.dump());
    std::string name = "GameObject";
    if (auto it = object.find("name"); it != object.end()) {
        if (!it->is_string()) Fail(path, "name must be a string");
        name = it->get<std::string>();
    }
    const std::string where = "object '" + (path.empty() ? name : path + "/" + name) + "'";
    for (const auto& [key, value] : object.items())
        if (!Allowed(kObjectKeys, key)) Fail(where, "unknown key '" + key + "'");

    GameObject* go = nullptr;
    if (auto it = object.find("template"); it != object.end()) {
        if (!it->is_string()) Fail(where, "template must be a resource path");
        if (object.contains("components") || object.contains("children"))
            Fail(where, "a template instance takes no components or children of its own");
        GameObject* original = Template(it->get<std::string>(), where);
        go = InstantiateInto(*original, staging_);
        // Without the key, name holds the default "GameObject", which would overwrite the name the
        // instance came with.
        if (object.contains("name")) go->SetName(name);
    } else {
        go = GameObject::CreateInScene(name, staging_);
    }
    if (parent) go->transform().SetParent(&parent->transform(), false);
    Remember(object, *go, where);

    if (auto it = object.find("tag"); it != object.end()) {
        if (!it->is_string()) Fail(where, "tag must be a string");
        go->SetTag(it->get<std::string>());
    }
    if (auto it = object.find("layer"); it != object.end()) {
        // Numbers such as 3.5 or 5000000000 fail IsInt and become -1, which the range test below
        // reports.
        const int layer = it->is_string() ? NameToLayer(it->get<std::string>())
                                          : (IsInt(*it) ? it->get<int>() : -1);
        if (layer < 0 || layer > 31) Fail(where, "unknown layer " + it->dump());
        go->SetLayer(layer);
    }
    if (auto it = object.find("active"); it != object.end()) {
        if (!it->is_boolean()) Fail(where, "active must be true or false");
        go->SetActive(it->get<bool>());
    }
    // Queued before components and children, so ApplyFields fills an object's transform first, and
    // a parent's before its children's.
    if (auto it = object.find("transform"); it != object.end())
        pending_.push_back({&go->transform(), &*it, where + ": transform"});
    if (auto it = object.find("components"); it != object.end()) BuildComponents(*it, *go, where);
    if (auto it = object.find("children"); it != object.end()) {
        if (!it->is_array()) Fail(where, "children must be an array");
        const std::string childPath = path.empty() ? name : path + "/" + name;
        for (const auto& child : *it) Build(child, go, childPath);
    }
    return go;
}

void ObjectBuilder::BuildComponents(const json& list, GameObject& go, const std::string& where) {
    if (!list.is_array()) Fail(where, "components must be an array");
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            Fail(where, "each component needs a \"type\" name");
        const std::string type = entry["type"].get<std::string>();
        const std::string at = where + ": component " + type;
        auto component = Types::Create(type);
        if (!component) Fail(at, "no component type of that name");
        Component* c = go.AddComponent(std::move(component));
        Remember(entry, *c, at);
        if (auto it = entry.find("enabled"); it != entry.end()) {
            if (!it->is_boolean()) Fail(at, "enabled must be true or false");
            c->SetEnabled(it->get<bool>());
        }
        pending_.push_back({c, &entry, at});
    }
}

// Looks for the file first, so that a missing template is reported against the file and object
// that name it; LoadTemplate's own error names only the template.
GameObject* ObjectBuilder::Template(const std::string& path, const std::string& where) {
    if (resources_.TemplateFile(path).empty())
        Fail(where, "no template at Resources/" + path + ".prefab.json");
    return resources_.LoadTemplate(path);
}

// A path yields the shared template object itself, not a new instance as the template key does in
// Build. The errors leave out the field, because JsonFieldReader::RefField adds its name.
Object* ObjectBuilder::Resolve(const json& value) {
    if (value.is_null()) return nullptr;
    if (value.is_number_integer()) {
        auto it = ids_.find(value.get<long long>());
        if (it == ids_.end())
            throw std::runtime_error("no object with id " + value.dump() + " in this file");
        return it->second;
    }
    if (value.is_string()) return Template(value.get<std::string>(), "");
    throw std::runtime_error("a reference is an object id, a template path or null, not " +
                             value.dump());
}

void ObjectBuilder::ApplyFields() {
    for (const auto& p : pending_) {
        // A copy, since keys are erased from it and the queued JSON is const.
        json fields = *p.fields;
        if (p.component != &p.component->transform())
            for (const char* key : kComponentKeys) fields.erase(key);
        try {
            JsonFieldReader reader(fields, [this](const json& v) { return Resolve(v); });
            p.component->Reflect(reader);
            reader.CheckAllKeysUsed();
        } catch (const ContentError&) {
            // Already names a file, so it passes unchanged; other errors get the file and object
            // added below.
            throw;
        } catch (const std::exception& e) {
            Fail(p.where, e.what());
        }
    }
    // The queued pointers lead into the caller's JSON, which may be gone after this call.
    pending_.clear();
}

}  // namespace engine
