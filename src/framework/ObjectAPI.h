#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

namespace TaviAPI {

// The process-wide list of registered game objects, in registration order, and typed lookups
// over it. Entries whose objects the engine destroyed stay until purged; lookups skip them.
class ObjectAPI {
public:
    static void AddObject(ObjectBase* taviObject) { GetTaviObjectList().emplace_back(taviObject); }
    static std::vector<engine::Ref<ObjectBase>>& GetTaviObjectList();

    // The first alive entry that is a T.
    template <class T>
    static T* FindObject() {
        for (const auto& entry : GetTaviObjectList())
            if (auto* t = dynamic_cast<T*>(entry.get())) return t;
        return nullptr;
    }

    template <class T>
    static T* CastObject(ObjectBase* taviObject) {
        return dynamic_cast<T*>(taviObject);
    }

    // The T of the first direct child of `transform` that has an alive one.
    template <class T>
    static T* FindObjectInChild(const engine::Transform& transform) {
        for (int i = 0; i < transform.childCount(); ++i)
            if (auto* t = transform.GetChild(i)->gameObject().GetComponent<T>()) return t;
        return nullptr;
    }

    template <class T>
    static bool IsValidObjectTypeInChild(const engine::Transform& transform) {
        return FindObjectInChild<T>(transform) != nullptr;
    }
};

}  // namespace TaviAPI
