#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Object;

// Thrown when code reaches through a reference whose object the engine has destroyed.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {
// Shared by an object and every reference to it; cleared when the engine destroys the object.
struct LifeToken {
    Object* object;
};
}  // namespace detail

// A weak reference to an engine object. It tests false once the engine has destroyed the
// object (at the end of the frame in which Destroy was called), and `->` on it then throws
// MissingReference instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object);  // defined in Object.h, where the token is reachable
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : token_(other.token_), ptr_(other.ptr_) {}

    bool alive() const { return token_ && token_->object != nullptr; }
    explicit operator bool() const { return alive(); }
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    // Same target, alive or not; a null reference equals another null reference.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(token_.get()) == static_cast<const void*>(o.token_.get());
    }
    bool operator==(std::nullptr_t) const { return !alive(); }
    void reset() { *this = Ref(); }

private:
    template <class U>
    friend class Ref;
    template <class U, class V>
    friend Ref<U> RefCast(const Ref<V>&);
    friend class Object;

    T& Checked() const {
        if (!alive())
            throw MissingReference(token_ ? "the object was destroyed"
                                          : "the reference is not set");
        return *ptr_;
    }

    std::shared_ptr<detail::LifeToken> token_;
    T* ptr_ = nullptr;
};

// The same object seen as U, or a null reference when it is not a U.
template <class U, class V>
Ref<U> RefCast(const Ref<V>& r) {
    Ref<U> out;
    if (auto* p = dynamic_cast<U*>(r.get())) {
        out.token_ = r.token_;
        out.ptr_ = p;
    }
    return out;
}

}  // namespace engine
