/*
 * Converts between the settings map and its JSON text, an object with the members "version",
 * "ints" and "strings". ParseSettings takes the whole text or nothing: an unknown member, a wrong
 * type or a key in both objects throws SettingsFormatError. SerializeSettings writes the form that
 * ParseSettings accepts, so the two must be changed together.
 */
#include "engine/settings/SettingsFormat.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Raising this makes ParseSettings refuse files that carry the old number.
constexpr int kVersion = 1;

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The result refers into `doc` and is valid only as long as `doc` is.
const nlohmann::json& ObjectMember(const nlohmann::json& doc, const char* name) {
    const auto member = doc.find(name);
    if (member == doc.end()) throw SettingsFormatError(Quoted(name) + " is missing");
    if (!member->is_object()) throw SettingsFormatError(Quoted(name) + " is not an object");
    return *member;
}

bool FitsInt(const nlohmann::json& value) {
    // The parser stores non-negative integers as unsigned, and these are tested first because a
    // huge one read as int64 could turn negative. So 2147483648 fails here, while -2147483648
    // passes the signed test below; 1.5 is no integer and fails.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    }
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace

SettingsValues ParseSettings(std::string_view text) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw SettingsFormatError(std::string("not JSON: ") + e.what());
    }
    if (!doc.is_object()) throw SettingsFormatError("the top level is not an object");
    // The map has no place for other members, so accepting them would mean losing them at the next
    // write.
    for (const auto& [name, member] : doc.items()) {
        if (name != "version" && name != "ints" && name != "strings") {
            throw SettingsFormatError("unknown member " + Quoted(name));
        }
    }
    const auto version = doc.find("version");
    if (version == doc.end()) throw SettingsFormatError("\"version\" is missing");
    // A version of another type, such as the string "1", compares unequal and is refused here too.
    if (*version != kVersion) {
        throw SettingsFormatError("version " + version->dump() + " is not supported (expected " +
                                  std::to_string(kVersion) + ")");
    }

    SettingsValues values;
    for (const auto& [key, value] : ObjectMember(doc, "ints").items()) {
        if (!FitsInt(value)) {
            throw SettingsFormatError("ints." + Quoted(key) + " is not a 32-bit integer: " +
                                      value.dump());
        }
        values.emplace(key, value.get<int>());
    }
    for (const auto& [key, value] : ObjectMember(doc, "strings").items()) {
        if (!value.is_string()) {
            throw SettingsFormatError("strings." + Quoted(key) + " is not a string: " +
                                      value.dump());
        }
        // The ints are already in the map and keys within one parsed object are unique, so a
        // failed emplace means the key was among the ints.
        if (!values.emplace(key, value.get<std::string>()).second) {
            throw SettingsFormatError(Quoted(key) + " is in both \"ints\" and \"strings\"");
        }
    }
    return values;
}

std::string SerializeSettings(const SettingsValues& values) {
    // Ordered so "version" comes first for a person reading the file.
    nlohmann::ordered_json doc = {{"version", kVersion},
                                  {"ints", nlohmann::ordered_json::object()},
                                  {"strings", nlohmann::ordered_json::object()}};
    // Both objects exist before the loop because ParseSettings requires them; an empty map thus
    // still gives a file that loads.
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            doc["ints"][key] = *number;
        } else {
            // What is not an int is taken to be a string; std::get would throw for a third type.
            doc["strings"][key] = std::get<std::string>(value);
        }
    }
    return doc.dump(2) + "\n";
}

}  // namespace engine
