/*
 * Clones an object tree in two passes. The first builds the objects and components and records
 * which copy stands for which original; the second carries field values over through each
 * component's Reflect. The copying comes second because a field may refer to an object later in
 * the tree, whose copy must exist by then.
 */
#include "engine/core/Instantiate.h"

#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "engine/content/JsonFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Types.h"

namespace engine {

using nlohmann::json;

namespace {

struct Clone {
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> components;  // original, copy

    GameObject* CopyTree(const GameObject& original, Scene& staging, GameObject* parent) {
        GameObject* go = GameObject::CreateInScene(original.name(), staging);
        if (parent) go->transform().SetParent(&parent->transform(), false);
        go->SetTag(original.tag());
        go->SetLayer(original.layer());
        go->SetActive(original.activeSelf());
        copies[&original] = go;
        for (const auto& c : original.components()) {
            // The new object already has a Transform, so that one stands for the original's
            // instead of a second being added.
            Component* copy = dynamic_cast<Transform*>(c.get())
                                  ? &go->transform()
                                  : go->AddComponent(Types::CreateLike(*c));
            copy->SetEnabled(c->enabled());
            copies[c.get()] = copy;
            components.emplace_back(c.get(), copy);
        }
        for (const auto& child : original.children()) CopyTree(*child, staging, go);
        return go;
    }

    void CopyFields() {
        // References are written as indices into `targets` and read back through the map, so
        // the copy's fields point into the copy wherever the original's pointed into itself.
        std::vector<Object*> targets;
        for (auto& [from, to] : components) {
            // Indices count within one component: fields pointing at A and B are written as 0 and
            // 1, and the next component starts at 0 again.
            targets.clear();
            JsonFieldWriter writer([&](Object* o) -> json {
                if (!o) return nullptr;
                targets.push_back(o);
                return targets.size() - 1;
            });
            from->Reflect(writer);
            const json values = writer.Take();
            JsonFieldReader reader(values, [&](const json& v) -> Object* {
                if (v.is_null()) return nullptr;
                Object* target = targets.at(v.get<std::size_t>());
                auto it = copies.find(target);
                // A target outside the cloned tree has no copy, so original and clone both point
                // at the same object.
                return it == copies.end() ? target : it->second;
            });
            to->Reflect(reader);
        }
    }
};

}  // namespace

GameObject* InstantiateInto(const GameObject& original, Scene& staging) {
    Clone clone;
    GameObject* root = clone.CopyTree(original, staging, nullptr);
    clone.CopyFields();
    return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    auto& runtime = Runtime::Current();
    // The tree is finished here first, so its fields are already filled in when AdoptRoots moves
    // it to the active scene.
    Scene staging("", false);
    GameObject* root = InstantiateInto(original, staging);
    runtime.AdoptRoots(staging, runtime.activeScene(), parent);
    return root;
}

}  // namespace engine
