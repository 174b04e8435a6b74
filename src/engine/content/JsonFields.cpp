/*
 * Moves a component's field values between JSON and C++ through the Fields interface, with one
 * class for each direction. Both keep a stack whose last entry is the container in use: BeginArray
 * and BeginObject push, EndArray and EndObject pop, and a null name stands for the next array
 * element. The reader fetches values through Take, which notes each key asked for, so that
 * EndObject and CheckAllKeysUsed can reject the rest. It keeps pointers into the source JSON,
 * which must outlive it.
 */
#include "engine/content/JsonFields.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/JsonNumbers.h"

namespace engine {

using nlohmann::json;

JsonFieldReader::JsonFieldReader(const json& source, Resolver resolver)
    : resolver_(std::move(resolver)) {
    stack_.push_back({&source, 0, {}, ""});
}

void JsonFieldReader::Fail(const std::string& where, const std::string& problem) const {
    throw std::runtime_error("field '" + where + "': " + problem);
}

// Looks in the innermost level and sets where to the value's path for error messages: the field
// price in element 2 of the array goods gives goods[2].price. A null result means the key is
// absent, and the caller then leaves its variable as it was.
const json* JsonFieldReader::Take(const char* name, std::string& where) {
    Level& top = stack_.back();
    if (!name) {
        where = top.path + "[" + std::to_string(top.next) + "]";
        // Each call moves on by one, so a caller may take at most as many elements as BeginArray
        // returned.
        return &(*top.node)[top.next++];
    }
    where = top.path.empty() ? name : top.path + "." + name;
    top.used.emplace_back(name);
    auto it = top.node->find(name);
    return it == top.node->end() ? nullptr : &*it;
}

void JsonFieldReader::CheckLevel(const Level& level) const {
    if (!level.node->is_object()) return;
    for (const auto& [key, value] : level.node->items())
        if (std::find(level.used.begin(), level.used.end(), key) == level.used.end())
            Fail(level.path.empty() ? key : level.path + "." + key, "no such field");
}

// Checks the root level only, as EndObject checks nested objects. Call it after the last field is
// read, or keys still to be read count as unknown.
void JsonFieldReader::CheckAllKeysUsed() const { CheckLevel(stack_.front()); }

void JsonFieldReader::operator()(const char* name, bool& v) {
    std::string where;
    const json* j = Take(name, where);
    if (!j) return;
    if (!j->is_boolean()) Fail(where, "expected true or false, got " + j->dump());
    v = j->get<bool>();
}

void JsonFieldReader::operator()(const char* name, int& v) {
    std::string where;
    const json* j = Take(name, where);
    if (!j) return;
    // A number written as 2.0 is stored as floating point and fails here, although its value is
    // whole.
    if (!j->is_number_integer()) Fail(where, "expected an integer, got " + j->dump());
    const auto n = j->get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) Fail(where, "integer out of range: " + j->dump());
    v = static_cast<int>(n);
}

void JsonFieldReader::operator()(const char* name, float& v) {
    std::string where;
    const json* j = Take(name, where);
    if (!j) return;
    if (!j->is_number()) Fail(where, "expected a number, got " + j->dump());
    if (!IsFloat(*j)) Fail(where, "number out of a float's range: " + j->dump());
    v = j->get<float>();
}

void JsonFieldReader::operator()(const char* name, std::string& v) {
    std::string where;
    const json* j = Take(name, where);
    if (!j) return;
    if (!j->is_string()) Fail(where, "expected a string, got " + j->dump());
    v = j->get<std::string>();
}

// Checks the count before converting, so callers may index the first min numbers freely and need
// size() only for the optional one.
std::vector<float> JsonFieldReader::Numbers(const json& v, const std::string& where,
                                            std::size_t min, std::size_t max) {
    if (!v.is_array() || v.size() < min || v.size() > max ||
        !std::all_of(v.begin(), v.end(), [](const json& e) { return IsFloat(e); }))
        Fail(where, "expected an array of " + std::to_string(min) +
                        (min == max ? "" : " to " + std::to_string(max)) +
                        " numbers within a float's range, got " + v.dump());
    std::vector<float> out;
    for (const auto& e : v) out.push_back(e.get<float>());
    return out;
}

void JsonFieldReader::operator()(const char* name, Vec2& v) {
    std::string where;
    if (const json* j = Take(name, where)) {
        auto n = Numbers(*j, where, 2, 2);
        v = {n[0], n[1]};
    }
}

void JsonFieldReader::operator()(const char* name, Vec3& v) {
    std::string where;
    if (const json* j = Take(name, where)) {
        auto n = Numbers(*j, where, 2, 3);
        // Two numbers leave z alone: [3, 4] read into (1, 2, 5) gives (3, 4, 5).
        v = {n[0], n[1], n.size() > 2 ? n[2] : v.z};
    }
}

void JsonFieldReader::operator()(const char* name, Color& v) {
    std::string where;
    const json* j = Take(name, where);
    if (!j) return;
    if (j->is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string s = j->get<std::string>();
        const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) Fail(where, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + j->dump());
        // Pair i starts at character 1 + 2 * i. "#ff8000" splits into ff, 80 and 00, giving 1, 128
        // / 255 (about 0.5) and 0, with alpha 1 for want of a fourth pair.
        auto byte = [&](int i) { return std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.0f; };
        v = {byte(0), byte(1), byte(2), s.size() == 9 ? byte(3) : 1.0f};
        return;
    }
    auto n = Numbers(*j, where, 3, 4);
    v = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

void JsonFieldReader::RefField(const char* name, RefSlot& slot) {
    std::string where;
    const json* j = Take(name, where);
    if (!j) return;
    Object* target = nullptr;
    try {
        target = resolver_(*j);
    } catch (const std::exception& e) {
        // Adds the field's name to the resolver's reason. Even a ContentError from a template that
        // failed to load leaves here as a plain std::runtime_error.
        Fail(where, e.what());
    }
    if (!slot.Set(target))
        Fail(where, "the referenced object " + j->dump() + " has no part of the field's type");
}

void JsonFieldReader::AssetField(const char* name, AssetSlot& slot) {
    std::string where;
    const json* j = Take(name, where);
    if (!j) return;
    if (j->is_null()) {
        slot.SetPath("");
        return;
    }
    if (!j->is_string()) Fail(where, "expected an asset path, got " + j->dump());
    try {
        slot.SetPath(j->get<std::string>());
    } catch (const std::exception& e) {
        Fail(where, e.what());
    }
}

// kSkip marks an absent key, as distinct from 0 for an empty array. No level is pushed then, so
// the caller must not call EndArray, which would drop the enclosing level.
std::size_t JsonFieldReader::BeginArray(const char* name, std::size_t) {
    std::string where;
    const json* j = Take(name, where);
    if (!j) return kSkip;
    if (!j->is_array()) Fail(where, "expected an array, got " + j->dump());
    stack_.push_back({j, 0, {}, where});
    return j->size();
}

void JsonFieldReader::EndArray() { stack_.pop_back(); }

bool JsonFieldReader::BeginObject(const char* name) {
    std::string where;
    const json* j = Take(name, where);
    if (!j) return false;
    if (!j->is_object()) Fail(where, "expected an object, got " + j->dump());
    stack_.push_back({j, 0, {}, where});
    return true;
}

void JsonFieldReader::EndObject() {
    CheckLevel(stack_.back());
    stack_.pop_back();
}

// ---- writer ------------------------------------------------------------------------------

JsonFieldWriter::JsonFieldWriter(Encoder encoder) : encoder_(std::move(encoder)) {
    // Points at this writer's own root_, so a copied or moved writer would still write into the
    // first one.
    stack_.push_back(&root_);
}

void JsonFieldWriter::Put(const char* name, json value) {
    json& top = *stack_.back();
    if (name)
        top[name] = std::move(value);
    else
        top.push_back(std::move(value));
}

void JsonFieldWriter::RefField(const char* name, RefSlot& slot) { Put(name, encoder_(slot.Get())); }

void JsonFieldWriter::AssetField(const char* name, AssetSlot& slot) {
    const std::string path = slot.GetPath();
    Put(name, path.empty() ? json(nullptr) : json(path));
}

std::size_t JsonFieldWriter::BeginArray(const char* name, std::size_t currentSize) {
    Put(name, json::array());
    json& top = *stack_.back();
    // Put moved the new array into its parent, so its address is taken there. It stays valid
    // because values go only to the innermost container: the parent cannot grow until EndArray.
    stack_.push_back(name ? &top[name] : &top.back());
    return currentSize;
}

void JsonFieldWriter::EndArray() { stack_.pop_back(); }

bool JsonFieldWriter::BeginObject(const char* name) {
    Put(name, json::object());
    json& top = *stack_.back();
    stack_.push_back(name ? &top[name] : &top.back());
    return true;
}

void JsonFieldWriter::EndObject() { stack_.pop_back(); }

}  // namespace engine
