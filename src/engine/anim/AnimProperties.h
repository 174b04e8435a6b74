#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Object;
class Sprite;

// One value on a curve: up to four numbers, or the sprite of the sprite property.
struct AnimValue {
    std::array<float, 4> numbers{};
    std::shared_ptr<Sprite> sprite;
};

// Where a property's value lives on an object, e.g. the colour of its SpriteRenderer.
struct PropertyTarget {
    // The part of `go` that holds the value, or null when it has none.
    Object* (*find)(GameObject& go);
    AnimValue (*get)(Object& target);
    // Writes the first `components` numbers (or the sprite); the rest keep their value.
    void (*set)(Object& target, const AnimValue& value, int components);
};

// A property clips may animate, by the name content uses. Numbers interpolate linearly
// between keys; a stepped property holds each key's value until the next key.
struct AnimProperty {
    enum class Kind { Numbers, Sprite };

    std::string_view name;
    Kind kind;
    bool stepped;
    int minComponents, maxComponents;
    // Tried in order: the first one the object has is the one animated. New kinds of target
    // (a UI graphic's colour, say) are added here.
    std::vector<PropertyTarget> targets;

    // Null when no property has that name.
    static const AnimProperty* Find(std::string_view name);
    // "position, rotation, ...", for error messages.
    static std::string Names();
};

}  // namespace engine
