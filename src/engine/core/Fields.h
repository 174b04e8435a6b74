#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;
class GameObject;

// A reference field seen without its static type: lets a visitor read or set it.
class RefSlot {
public:
    virtual ~RefSlot() = default;
    virtual Object* Get() const = 0;
    // Points the field at `target` (or at a component of it that fits); false when it cannot.
    virtual bool Set(Object* target) = 0;
    virtual const char* TypeName() const = 0;
};

// An asset field (sprite, clip, ...) seen without its static type: assets are named by path.
class AssetSlot {
public:
    virtual ~AssetSlot() = default;
    virtual std::string GetPath() const = 0;
    // Loads the asset at `path` into the field; throws with the reason when it cannot.
    virtual void SetPath(const std::string& path) = 0;
};

// An asset type has `static std::shared_ptr<A> Load(const std::string& path)` and
// `const std::string& path() const`.
template <class A>
concept Asset = requires(const A& a, const std::string& p) {
    { A::Load(p) } -> std::convertible_to<std::shared_ptr<A>>;
    { a.path() } -> std::convertible_to<const std::string&>;
};

template <class S>
concept Reflectable = requires(S& s, class Fields& f) {
    s.Reflect(f);
};

// The field visitor. A component lists its editor values once, in Reflect:
//   void Reflect(Fields& f) override { Base::Reflect(f); f("speed", speed); f("target", target); }
// and the same list serves loading from content, writing out, and cloning.
// Array elements are visited with a null name.
class Fields {
public:
    virtual ~Fields() = default;

    virtual void operator()(const char* name, bool& v) = 0;
    virtual void operator()(const char* name, int& v) = 0;
    virtual void operator()(const char* name, float& v) = 0;
    virtual void operator()(const char* name, std::string& v) = 0;
    virtual void operator()(const char* name, Vec2& v) = 0;
    virtual void operator()(const char* name, Vec3& v) = 0;
    virtual void operator()(const char* name, Color& v) = 0;

    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char* name, E& e) {
        int v = static_cast<int>(e);
        (*this)(name, v);
        e = static_cast<E>(v);
    }

    template <class T>
    void operator()(const char* name, Ref<T>& r);

    template <Asset A>
    void operator()(const char* name, std::shared_ptr<A>& a) {
        struct Slot final : AssetSlot {
            std::shared_ptr<A>& field;
            explicit Slot(std::shared_ptr<A>& f) : field(f) {}
            std::string GetPath() const override { return field ? field->path() : std::string(); }
            void SetPath(const std::string& path) override {
                field = path.empty() ? nullptr : A::Load(path);
            }
        } slot(a);
        AssetField(name, slot);
    }

    template <Reflectable S>
    void operator()(const char* name, S& s) {
        if (BeginObject(name)) {
            s.Reflect(*this);
            EndObject();
        }
    }

    template <class T>
    void operator()(const char* name, std::vector<T>& v) {
        const std::size_t n = BeginArray(name, v.size());
        if (n == kSkip) return;
        v.resize(n);
        for (auto& element : v) (*this)(nullptr, element);
        EndArray();
    }
    // std::vector<bool> has no element references; visit it through ints.
    void operator()(const char* name, std::vector<bool>& v) {
        std::vector<int> ints(v.begin(), v.end());
        (*this)(name, ints);
        v.assign(ints.begin(), ints.end());
    }

    static constexpr std::size_t kSkip = static_cast<std::size_t>(-1);

protected:
    virtual void RefField(const char* name, RefSlot& slot) = 0;
    virtual void AssetField(const char* name, AssetSlot& slot) = 0;
    // Returns the element count the array gets, or kSkip to leave it untouched.
    virtual std::size_t BeginArray(const char* name, std::size_t currentSize) = 0;
    virtual void EndArray() = 0;
    // Returns false to leave a nested record untouched.
    virtual bool BeginObject(const char* name) = 0;
    virtual void EndObject() = 0;
};

}  // namespace engine
