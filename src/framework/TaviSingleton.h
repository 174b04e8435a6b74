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
        return Register(typeid(T), instance, instance, instance);
    }

    // The registered T, or null when none is registered (or its object is gone).
    template <class T>
    static T* FindInstance() {
        // Managers ask for one another every frame: the entry keeps the T it was given.
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    struct Entry {
        std::type_index type;
        ISingletonInstance* instance;
        void* typed;  // the instance as the T it was registered as
        engine::Ref<engine::Component> alive;
    };
    static bool Register(std::type_index type, ISingletonInstance* instance, void* typed,
                         engine::Component* component);
    static void* Find(std::type_index type);
    static std::vector<Entry>& singletonDic();
};
