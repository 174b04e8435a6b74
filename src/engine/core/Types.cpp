/*
 * Keeps a process-wide registry of component factories, found by C++ type or by registered name.
 * Names lead to a type and the type to its factory, so creating by name takes two lookups and
 * cloning takes one.
 */
#include "engine/core/Types.h"

#include <cxxabi.h>

#include <stdexcept>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace {
struct Entry {
    std::string name;
    Types::Factory factory;
};
struct Registry {
    std::unordered_map<std::type_index, Entry> byType;
    std::unordered_map<std::string, std::type_index> byName;
};
Registry& registry() {
    // Built on first use, so registration also works from static initializers in other files.
    static Registry r;
    return r;
}
std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> s(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && s ? s.get() : mangled;
    // Drops the eight characters of the prefix: "engine::Foo" is shown as "Foo".
    if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
    return name;
}
}  // namespace

void Types::Add(std::type_index type, const std::string& name, Factory factory) {
    auto& r = registry();
    const std::string shown = name.empty() ? Demangle(type.name()) : name;
    r.byType.insert_or_assign(type, Entry{shown, std::move(factory)});
    // A type added without a name can be cloned but not created by name. Registering it later
    // replaces the entry, and a name used twice goes to the latest type.
    if (!name.empty()) r.byName.insert_or_assign(name, type);
}

bool Types::Known(std::type_index type) { return registry().byType.count(type) != 0; }

std::unique_ptr<Component> Types::Create(const std::string& name) {
    auto& r = registry();
    auto it = r.byName.find(name);
    if (it == r.byName.end()) return nullptr;
    return r.byType.at(it->second).factory();
}

std::unique_ptr<Component> Types::CreateLike(const Component& component) {
    auto& r = registry();
    // Component is polymorphic, so typeid gives the object's actual class, not the base.
    auto it = r.byType.find(typeid(component));
    if (it == r.byType.end())
        throw std::logic_error("cannot clone unregistered component type " +
                               Demangle(typeid(component).name()));
    return it->second.factory();
}

std::string Types::NameOf(const Component& component) {
    auto& r = registry();
    auto it = r.byType.find(typeid(component));
    return it == r.byType.end() ? Demangle(typeid(component).name()) : it->second.name;
}

}  // namespace engine
