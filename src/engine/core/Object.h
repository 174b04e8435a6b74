#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

// Base of everything the engine owns and destroys: game objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t instanceId() const { return id_; }
    virtual const std::string& name() const = 0;
    // True once the engine has destroyed the object; until then it is alive, even when a
    // Destroy is pending for the end of the frame.
    bool destroyed() const { return token_->object == nullptr; }
    // How many objects have been destroyed so far. While it reads the same, every object that
    // was alive before still is, so a holder of many references may skip checking each.
    static std::uint64_t destructions() { return destructions_; }

protected:
    // Called by the engine when destruction takes effect: every Ref to this reads as dead.
    void MarkDestroyed() {
        if (!token_->object) return;
        token_->object = nullptr;
        ++destructions_;
    }

private:
    static std::uint64_t destructions_;
    template <class T>
    friend class Ref;
    std::shared_ptr<detail::LifeToken> token_;
    std::uint64_t id_;
};

template <class T>
Ref<T>::Ref(T* object) : ptr_(object) {
    if (object) token_ = static_cast<const Object*>(object)->token_;
}

}  // namespace engine
