/*
 * Keeps at most one entry per type in a process-wide list. Register removes and disposes of an
 * earlier entry before it adds and initialises the new one, and Find reads the same list.
 */
#include "framework/TaviSingleton.h"

#include <cxxabi.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/TaviGameInstance.h"

namespace {
std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free. If demangling fails, the
    // raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> s(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && s ? s.get() : type.name();
}
}  // namespace

std::vector<TaviSingleton::Entry>& TaviSingleton::singletonDic() {
    static std::vector<Entry> entries;
    return entries;
}

bool TaviSingleton::Register(std::type_index type, ISingletonInstance* instance, void* typed,
                             engine::Component* component) {
    auto& dic = singletonDic();
    auto it = std::find_if(dic.begin(), dic.end(), [&](const Entry& e) { return e.type == type; });
    if (it != dic.end()) {
        // Copied first because erase invalidates the iterator. With the entry gone, a lookup made
        // during disposal cannot return the old instance.
        Entry old = *it;
        dic.erase(it);
        // The raw pointers in the entry may be used only while this reference still holds.
        if (old.alive) {
            // The game instance goes with its whole object, whereas its SelfDestroy would remove
            // just the component.
            if (type == typeid(TaviGameInstance)) {
                engine::Destroy(old.instance->GetGameObject());
            } else {
                spdlog::info("{}: Dic 내에 동일한 인스턴스가 존재합니다.", TypeName(type));
                old.instance->SelfDestroy();
            }
        }
    }
    // Added before SingletonInit, so that code run from there can already find the new instance.
    dic.push_back({type, instance, typed, engine::Ref<engine::Component>(component)});
    instance->SingletonInit();
    engine::DontDestroyOnLoad(instance->GetGameObject());
    return true;
}

void* TaviSingleton::Find(std::type_index type) {
    for (const Entry& e : singletonDic())
        if (e.type == type) return e.alive ? e.typed : nullptr;
    return nullptr;
}
