#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Resources;
class Scene;

// Builds game objects from their content description (scene and template files) into a
// scene that is not live. Objects are made first and their fields filled in afterwards, so
// a field may name any object of the file by its local id, or a template by its path.
// Every problem throws ContentError naming the file and the object.
class ObjectBuilder {
public:
    ObjectBuilder(Resources& resources, std::string file, Scene& staging);
    GameObject* Build(const nlohmann::json& object);
    void ApplyFields();

private:
    struct Pending {
        Component* component;
        const nlohmann::json* fields;
        std::string where;
    };
    GameObject* Build(const nlohmann::json& object, GameObject* parent, const std::string& path);
    void BuildComponents(const nlohmann::json& list, GameObject& go, const std::string& where);
    void Remember(const nlohmann::json& object, Object& target, const std::string& where);
    Object* Resolve(const nlohmann::json& value);
    GameObject* Template(const std::string& path, const std::string& where);
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const;

    Resources& resources_;
    std::string file_;
    Scene& staging_;
    std::unordered_map<long long, Object*> ids_;
    std::vector<Pending> pending_;
};

}  // namespace engine
