/*
 * Turns the parsed JSON of a clip file into an AnimationClip and checks it strictly on the way,
 * throwing at the first problem. ReadAnimationClip makes a reader for one file and calls Read,
 * which takes the length first, because events are checked against it, and then hands the elements
 * of the two arrays to Curve and Event. The place reached in the JSON, such as
 * "curves[2].keys[0]", is built up as a string on the way down, so that Fail can put it in the
 * message.
 */
#include "engine/anim/AnimationClipReader.h"

#include <algorithm>
#include <initializer_list>

#include "engine/content/ContentError.h"
#include "engine/content/JsonNumbers.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

using nlohmann::json;

class ClipReader {
public:
    explicit ClipReader(std::string file) : file_(std::move(file)) {}

    std::shared_ptr<AnimationClip> Read(const json& root, const std::string& path) {
        if (!root.is_object()) Fail("", "expected an object, got " + Shown(root));
        OnlyKeys(root, "", {"length", "loop", "curves", "events"});
        const float length = Time(Required(root, "length", ""), "length");
        bool loop = false;
        if (const json* l = Optional(root, "loop")) {
            if (!l->is_boolean()) Fail("loop", "expected true or false, got " + Shown(*l));
            loop = l->get<bool>();
        }
        // Playback divides by the length of a looping clip and takes the remainder by it, so 0
        // would give no usable time. A clip that does not loop may have length 0.
        if (loop && length <= 0) Fail("length", "a looping clip needs a length above 0");

        std::vector<AnimationCurve> curves;
        if (const json* list = Optional(root, "curves")) {
            ExpectArray(*list, "curves");
            for (std::size_t i = 0; i < list->size(); ++i)
                curves.push_back(Curve((*list)[i], "curves[" + std::to_string(i) + "]"));
        }
        std::vector<AnimationEvent> events;
        if (const json* list = Optional(root, "events")) {
            ExpectArray(*list, "events");
            for (std::size_t i = 0; i < list->size(); ++i)
                events.push_back(Event((*list)[i], "events[" + std::to_string(i) + "]", length));
        }
        // The order of events in the file is not checked, unlike that of keys, because the clip
        // keeps its events in time order itself.
        return std::make_shared<AnimationClip>(path, length, loop, std::move(curves),
                                               std::move(events));
    }

private:
    // Being [[noreturn]], it lets Required end without a return value. An empty `where` stands for
    // the root object and leaves out the prefix.
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw ContentError(file_, where.empty() ? problem : where + ": " + problem);
    }

    // Keeps messages short: a text of more than 60 bytes is cut to 57 plus three dots, so 60
    // again.
    static std::string Shown(const json& v) {
        std::string s = v.dump();
        return s.size() > 60 ? s.substr(0, 57) + "..." : s;
    }

    // Without this check a misspelt optional key would go unnoticed: with "lop" for "loop", the
    // clip would load and simply not loop.
    void OnlyKeys(const json& object, const std::string& where,
                  std::initializer_list<const char*> keys) const {
        for (const auto& item : object.items()) {
            const std::string& key = item.key();
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
                Fail(where, "unknown key '" + key + "'");
        }
    }

    // The pointer leads into `object` and is valid only as long as that is. A key that is present
    // with the value null still gives a pointer, so "loop": null is reported as a wrong type and
    // does not count as left out.
    static const json* Optional(const json& object, const char* key) {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    const json& Required(const json& object, const char* key, const std::string& where) const {
        if (const json* v = Optional(object, key)) return *v;
        Fail(where, std::string("'") + key + "' is missing");
    }

    void ExpectArray(const json& v, const std::string& where) const {
        if (!v.is_array()) Fail(where, "expected an array, got " + Shown(v));
    }

    // Seconds: a number, 0 or more.
    float Time(const json& v, const std::string& where) const {
        if (!v.is_number()) Fail(where, "expected a time in seconds, got " + Shown(v));
        // IsFloat is asked before the conversion, so a number outside a float's range is refused
        // rather than converted.
        if (!IsFloat(v) || v.get<float>() < 0)
            Fail(where, "a time must be 0 or more and within a float's range, got " + Shown(v));
        const float t = v.get<float>();
        return t;
    }

    AnimationCurve Curve(const json& c, const std::string& where) const {
        if (!c.is_object()) Fail(where, "expected an object, got " + Shown(c));
        OnlyKeys(c, where, {"path", "property", "keys"});
        AnimationCurve curve;
        if (const json* p = Optional(c, "path")) {
            if (!p->is_string()) Fail(where + ".path", "expected a string, got " + Shown(*p));
            curve.path = p->get<std::string>();
        }
        // The property is looked up before the keys are read, because it decides what a key's
        // value may be.
        const json& name = Required(c, "property", where);
        if (!name.is_string()) Fail(where + ".property", "expected a string, got " + Shown(name));
        curve.property = AnimProperty::Find(name.get<std::string>());
        if (!curve.property)
            Fail(where + ".property", "unknown property '" + name.get<std::string>() +
                                          "' (known: " + AnimProperty::Names() + ")");

        const json& keys = Required(c, "keys", where);
        ExpectArray(keys, where + ".keys");
        if (keys.empty()) Fail(where + ".keys", "a curve needs at least one key");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string at = where + ".keys[" + std::to_string(i) + "]";
            const json& k = keys[i];
            if (!k.is_array() || k.size() != 2) Fail(at, "expected [time, value], got " + Shown(k));
            Keyframe key;
            key.time = Time(k[0], at);
            // Only a step back in time is refused; two keys may share a time. Key times are not
            // compared with the clip's length.
            if (!curve.keys.empty() && key.time < curve.keys.back().time)
                Fail(at, "keys must be in ascending time");
            int components = 0;
            key.value = Value(*curve.property, k[1], at, components);
            // The curve stores one count for all its keys, so the first key sets it and the others
            // must match. After [0,[0,0]], a key [1,[1,0,0]] fails with 3 numbers against 2.
            if (i == 0) {
                curve.components = components;
            } else if (components != curve.components) {
                Fail(at, "has " + std::to_string(components) + " numbers, the first key has " +
                             std::to_string(curve.components));
            }
            curve.keys.push_back(std::move(key));
        }
        return curve;
    }

    AnimValue Value(const AnimProperty& p, const json& v, const std::string& where,
                    int& components) const {
        AnimValue out;
        // Holds for a sprite, a boolean and a plain number; only the array branch changes it.
        components = 1;
        if (p.kind == AnimProperty::Kind::Sprite) {
            // A null key is valid and shows no sprite, as `out.sprite` stays empty.
            if (v.is_null()) return out;
            if (!v.is_string()) Fail(where, "expected a sprite path or null, got " + Shown(v));
            const std::string sprite = v.get<std::string>();
            // The loader's error is caught and thrown again through Fail, to add the clip file and
            // the key that names the sprite.
            try {
                out.sprite = Sprite::Load(sprite);
            } catch (const std::exception& e) {
                Fail(where, "sprite '" + sprite + "': " + e.what());
            }
            return out;
        }
        // Only stepped properties take true and false, stored as 1 and 0. For others a boolean
        // falls through to the error below.
        if (p.stepped && v.is_boolean()) {
            out.numbers[0] = v.get<bool>() ? 1.0f : 0.0f;
            return out;
        }
        // The size test keeps the copying loop inside the four slots of `numbers`. An empty array
        // is refused too, so `components` is at least 1.
        if (IsFloat(v)) {
            out.numbers[0] = v.get<float>();
        } else if (v.is_array() && !v.empty() && v.size() <= out.numbers.size() &&
                   std::all_of(v.begin(), v.end(), [](const json& e) { return IsFloat(e); })) {
            components = static_cast<int>(v.size());
            for (int i = 0; i < components; ++i) out.numbers[i] = v[i].get<float>();
        } else {
            Fail(where, "expected a number or an array of numbers, got " + Shown(v));
        }
        // The array may fit and still not suit the property: one that takes 2 to 3 numbers refuses
        // both a plain number and an array of 4.
        if (components < p.minComponents || components > p.maxComponents) {
            const std::string wanted =
                p.minComponents == p.maxComponents
                    ? std::to_string(p.minComponents)
                    : std::to_string(p.minComponents) + " to " + std::to_string(p.maxComponents);
            Fail(where, std::string(p.name) + " takes " + wanted +
                            (wanted == "1" ? " number" : " numbers") + ", got " + Shown(v));
        }
        return out;
    }

    AnimationEvent Event(const json& e, const std::string& where, float length) const {
        if (!e.is_object()) Fail(where, "expected an object, got " + Shown(e));
        OnlyKeys(e, where, {"time", "function"});
        AnimationEvent event;
        event.time = Time(Required(e, "time", where), where + ".time");
        // An event exactly at the end is allowed. In a clip that does not loop, time stops at the
        // length, so a later event could not fire.
        if (event.time > length) Fail(where + ".time", "the event lies after the clip's end");
        const json& f = Required(e, "function", where);
        // Whether a component has this operation is not known here; the animator looks for it when
        // the event fires.
        if (!f.is_string() || f.get<std::string>().empty())
            Fail(where + ".function", "expected an operation name, got " + Shown(f));
        event.function = f.get<std::string>();
        return event;
    }

    std::string file_;
};

}  // namespace

// `path` becomes the clip's own path, while `file` is used only in error messages.
std::shared_ptr<AnimationClip> ReadAnimationClip(const json& root, const std::string& path,
                                                 const std::string& file) {
    return ClipReader(file).Read(root, path);
}

}  // namespace engine
