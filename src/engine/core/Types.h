#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class Component;

// Component classes by name, so content can name them and clones can be made of them.
class Types {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(const std::string& name) {
        Add(typeid(T), name, [] { return std::unique_ptr<Component>(new T()); });
    }
    // Makes T creatable by type even when content never names it (AddComponent calls this).
    template <class T>
    static void Ensure() {
        if (!Known(typeid(T)))
            Add(typeid(T), {}, [] { return std::unique_ptr<Component>(new T()); });
    }

    // Null when no class of that name is registered.
    static std::unique_ptr<Component> Create(const std::string& name);
    static std::unique_ptr<Component> CreateLike(const Component& component);
    static std::string NameOf(const Component& component);
    static bool Known(std::type_index type);

private:
    static void Add(std::type_index type, const std::string& name, Factory factory);
};

}  // namespace engine
