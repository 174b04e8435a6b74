#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Types.h"

namespace engine {

class Scene;

// A named object in a scene: tag, engine layer, active flag, a transform, components and
// children. Created through Create or Instantiate; destroyed through Destroy.
class GameObject final : public Object {
public:
    // A new empty object under `parent`, or at the root of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // A new root object in the given scene; loaders build into scenes that are not live.
    static GameObject* CreateInScene(std::string name, Scene& scene);
    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
        Types::Ensure<T>();
        auto* raw = new T();
        Attach(std::unique_ptr<Component>(raw));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parent() const { return parent_; }

    // Active objects of the loaded scenes.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class Scene;
    friend class Runtime;
    GameObject(std::string name, Scene& scene);

    void Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    // Loading in two passes: every object of the new trees reads as active first, then they
    // wake in order, so an Awake can find objects that wake after it (as in the editor).
    void MarkActive();
    void WakeActive();
    void SetParentObject(GameObject* parent, int index = -1);
    void MoveToScene(Scene& scene);
    std::unique_ptr<GameObject> Detach();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

// The engine's handling of Ref fields: a field of a component type accepts that component
// or the game object that carries one; a GameObject or Transform field accepts any part
// of the object.
template <class T>
void Fields::operator()(const char* name, Ref<T>& r) {
    struct Slot final : RefSlot {
        Ref<T>& field;
        explicit Slot(Ref<T>& f) : field(f) {}
        Object* Get() const override { return field.get(); }
        bool Set(Object* target) override {
            if (!target) {
                field.reset();
                return true;
            }
            if (auto* t = dynamic_cast<T*>(target)) {
                field = Ref<T>(t);
                return true;
            }
            GameObject* go = dynamic_cast<GameObject*>(target);
            if (!go) {
                if (auto* c = dynamic_cast<Component*>(target)) go = &c->gameObject();
            }
            if (!go) return false;
            if constexpr (std::is_same_v<T, GameObject>) {
                field = Ref<T>(go);
                return true;
            } else if constexpr (std::is_base_of_v<Component, T>) {
                if (auto* t = go->GetComponent<T>()) {
                    field = Ref<T>(t);
                    return true;
                }
            }
            return false;
        }
        const char* TypeName() const override { return typeid(T).name(); }
    } slot(r);
    RefField(name, slot);
}

}  // namespace engine
