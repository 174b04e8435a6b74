/*
 * Keeps the object tree and its active state. A parent's child list owns each child and a scene's
 * root list owns each root, while parent_, scene_ and transform_ are plain pointers. An object is
 * active when its scene is live and it and its ancestors are switched on. RefreshActive updates
 * that flag and runs callbacks in one walk; MarkActive followed by WakeActive splits the two
 * steps. The searches see active objects only.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {
    // The transform goes straight into the list as its first entry, so it exists before any other
    // component is attached and is activated ahead of them.
    auto t = std::unique_ptr<Transform>(new Transform());
    t->owner_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children and components go before the object itself reads as destroyed.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : Runtime::Current().activeScene();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* go = owned.get();
    if (parent) {
        go->parent_ = &parent->gameObject();
        go->transform_->ParentChanged(parent);
        go->parent_->children_.push_back(std::move(owned));
    } else {
        scene.roots_.push_back(std::move(owned));
    }
    // The object must already be linked to its parent, whose flag is read here.
    go->RefreshActive();
    return go;
}

GameObject* GameObject::CreateInScene(std::string name, Scene& scene) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* go = owned.get();
    scene.roots_.push_back(std::move(owned));
    go->RefreshActive();
    return go;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // On an active object Awake and OnEnable run before AddComponent returns, so values the caller
    // sets afterwards come too late for them.
    if (activeInHierarchy_) raw->Activate();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    // With the parent off, a child whose own flag is on still gets false; switching the parent on
    // later makes it true without touching the child's flag.
    const bool want = scene_->live() && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (want == activeInHierarchy_) return;
    // Set before the callbacks, because Component::Activate tests it before going live.
    activeInHierarchy_ = want;
    // Callbacks may add components or children, or flip the state back: index loops, and
    // stop when the state changed under us.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == want; ++i) {
        Component* c = components_[i].get();
        if (want) {
            c->Activate();
        } else {
            c->Deactivate();
            // Needed besides Deactivate, which returns early for a disabled behaviour whose
            // routines may still be running, since SetEnabled does not stop them.
            if (auto* b = dynamic_cast<Behaviour*>(c)) Runtime::Current().StopRoutinesOf(*b);
        }
    }
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_ == want; ++i)
        children_[i]->RefreshActive();
}

// Works from the top down because each child reads its parent's new flag. No callback runs here.
void GameObject::MarkActive() {
    activeInHierarchy_ = scene_->live() && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& child : children_) child->MarkActive();
}

// Relies on the flags from MarkActive. An inactive object is skipped with its whole subtree, and
// the loops stop if a callback switches this object off.
void GameObject::WakeActive() {
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
        components_[i]->Activate();
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_; ++i)
        children_[i]->WakeActive();
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& owner = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(owner.begin(), owner.end(), [&](const auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    owner.erase(it);
    parent_ = nullptr;
    transform_->ParentChanged(nullptr);
    return self;
}

void GameObject::SetParentObject(GameObject* parent, int index) {
    // Detaching comes first, while scene_ still names the old owner. The index therefore counts
    // siblings without this object: moving A to 2 in A, B, C leaves B, C and gives B, C, A.
    std::unique_ptr<GameObject> self = Detach();
    if (parent) MoveToScene(*parent->scene_);
    auto& owner = parent ? parent->children_ : scene_->roots_;
    const auto at =
        index < 0 || index > static_cast<int>(owner.size()) ? owner.end() : owner.begin() + index;
    owner.insert(at, std::move(self));
    parent_ = parent;
    transform_->ParentChanged(parent ? parent->transform_ : nullptr);
    // Runs last, with parent and scene in place; callbacks follow only if the active state
    // differs.
    RefreshActive();
}

void GameObject::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) child->MoveToScene(scene);
}

namespace {
// Depth first, with a parent tested before its children.
template <class Pred>
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& objects, Pred& pred) {
    for (const auto& go : objects) {
        if (!go->activeInHierarchy()) continue;
        if (pred(*go)) return go.get();
        if (auto* found = FindIn(go->children(), pred)) return found;
    }
    return nullptr;
}
// The active scene is searched before the kept one, so its object wins when both hold a match.
template <class Pred>
GameObject* FindActive(Pred pred) {
    auto& rt = Runtime::Current();
    if (auto* go = FindIn(rt.activeScene().roots(), pred)) return go;
    return FindIn(rt.keptScene().roots(), pred);
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    return FindActive([&](const GameObject& go) { return go.name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindActive([&](const GameObject& go) { return go.CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    FindActive([&](GameObject& go) {
        if (go.CompareTag(tag)) out.push_back(&go);
        // Never accepting a match keeps the search going through both scenes.
        return false;
    });
    return out;
}

}  // namespace engine
