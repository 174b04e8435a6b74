#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ISingletonInstance.h"

// The process-wide registry from a manager type to its one registered instance.
class TaviSingleton {
public:
    // Registers `instance` as the one T: a previous T is disposed of, the new one initialised
    // and its scene object kept across scene loads. Always true.
    template <class T>
    static bool MakeSingleton(T* instance) {
        return Register(typeid(T), instance, instance);
    }

    // The registered T, or null when none is registered (or its object is gone).
    template <class T>
    static T* FindInstance() {
        return dynamic_cast<T*>(Find(typeid(T)));
    }

private:
    struct Entry {
        std::type_index type;
        ISingletonInstance* instance;
        engine::Ref<engine::Component> alive;
    };
    static bool Register(std::type_index type, ISingletonInstance* instance,
                         engine::Component* component);
    static ISingletonInstance* Find(std::type_index type);
    static std::vector<Entry>& singletonDic();
};
