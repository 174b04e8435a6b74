/*
 * Maps the property names that clips use to code that finds, reads and writes the value on a scene
 * object. Each PropertyTarget bundles three functions: find picks the object's part that holds the
 * value, and get and set then work on that part. The table ties these targets to a name, a value
 * kind and the allowed count of numbers, and AnimProperty::Find hands out its entries.
 */
#include "engine/anim/AnimProperties.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

using Kind = AnimProperty::Kind;

// The cast is unchecked, so a target's get and set may only be given the object that the same
// target's find returned.
template <class C>
C& As(Object& target) {
    return static_cast<C&>(target);
}

Object* FindTransform(GameObject& go) { return &go.transform(); }
Object* FindSpriteRenderer(GameObject& go) { return go.GetComponent<SpriteRenderer>(); }

// Unused places stay 0, so a property with fewer than four numbers still fills a whole AnimValue.
AnimValue Numbers(float a, float b = 0, float c = 0, float d = 0) {
    return {{a, b, c, d}, nullptr};
}

const PropertyTarget kPosition{
    FindTransform,
    [](Object& t) {
        const Vec3 p = As<Transform>(t).localPosition();
        return Numbers(p.x, p.y, p.z);
    },
    [](Object& t, const AnimValue& v, int n) {
        auto& tr = As<Transform>(t);
        const auto& x = v.numbers;
        // With two numbers the current z is written back, so a clip that moves an object in the
        // plane keeps its depth.
        tr.SetLocalPosition({x[0], x[1], n > 2 ? x[2] : tr.localPosition().z});
    }};

const PropertyTarget kRotation{
    FindTransform, [](Object& t) { return Numbers(As<Transform>(t).localRotation()); },
    [](Object& t, const AnimValue& v, int) { As<Transform>(t).SetLocalRotation(v.numbers[0]); }};

// Scale is animated in x and y only; z is read back and kept.
const PropertyTarget kScale{FindTransform,
                            [](Object& t) {
                                const Vec3 s = As<Transform>(t).localScale();
                                return Numbers(s.x, s.y);
                            },
                            [](Object& t, const AnimValue& v, int) {
                                auto& tr = As<Transform>(t);
                                tr.SetLocalScale({v.numbers[0], v.numbers[1], tr.localScale().z});
                            }};

const PropertyTarget kRendererColor{FindSpriteRenderer,
                                    [](Object& t) {
                                        const Color c = As<SpriteRenderer>(t).color;
                                        return Numbers(c.r, c.g, c.b, c.a);
                                    },
                                    [](Object& t, const AnimValue& v, int) {
                                        const auto& x = v.numbers;
                                        As<SpriteRenderer>(t).color = {x[0], x[1], x[2], x[3]};
                                    }};

// Writes only the alpha, so it can be animated without touching red, green and blue, which the
// colour target overwrites.
const PropertyTarget kRendererAlpha{
    FindSpriteRenderer, [](Object& t) { return Numbers(As<SpriteRenderer>(t).color.a); },
    [](Object& t, const AnimValue& v, int) { As<SpriteRenderer>(t).color.a = v.numbers[0]; }};

// The numbers stay empty here; a null sprite in the value is assigned like any other.
const PropertyTarget kRendererSprite{
    FindSpriteRenderer,
    [](Object& t) {
        return AnimValue{{}, As<SpriteRenderer>(t).sprite};
    },
    [](Object& t, const AnimValue& v, int) { As<SpriteRenderer>(t).sprite = v.sprite; }};

// The object itself is the target, so this one is found on every object. The flag reads as 1 or 0
// and is written as on from 0.5 upwards, so 0.4 switches the object off.
const PropertyTarget kActive{
    [](GameObject& go) -> Object* { return &go; },
    [](Object& t) { return Numbers(As<GameObject>(t).activeSelf() ? 1.0f : 0.0f); },
    [](Object& t, const AnimValue& v, int) { As<GameObject>(t).SetActive(v.numbers[0] >= 0.5f); }};

const std::vector<AnimProperty>& Table() {
    // After the name and kind come the stepped flag and the least and greatest count of numbers;
    // position alone accepts two counts. The table is built on first use and not changed
    // afterwards, so the pointers that curves keep into it stay valid.
    static const std::vector<AnimProperty> table{
        {"position", Kind::Numbers, false, 2, 3, {kPosition}},
        {"rotation", Kind::Numbers, false, 1, 1, {kRotation}},
        {"scale", Kind::Numbers, false, 2, 2, {kScale}},
        {"color", Kind::Numbers, false, 4, 4, {kRendererColor}},
        {"alpha", Kind::Numbers, false, 1, 1, {kRendererAlpha}},
        {"sprite", Kind::Sprite, true, 1, 1, {kRendererSprite}},
        {"active", Kind::Numbers, true, 1, 1, {kActive}},
    };
    return table;
}

}  // namespace

const AnimProperty* AnimProperty::Find(std::string_view name) {
    // The match is exact and case-sensitive, so "Position" is not found.
    for (const auto& p : Table())
        if (p.name == name) return &p;
    return nullptr;
}

std::string AnimProperty::Names() {
    std::string out;
    for (const auto& p : Table()) {
        if (!out.empty()) out += ", ";
        out += p.name;
    }
    return out;
}

}  // namespace engine
