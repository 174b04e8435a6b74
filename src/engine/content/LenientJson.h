#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/JsonError.h"

namespace engine {

// Reads the game's content text: standard JSON, except that property names may be written
// bare, as in {name:"Mint",price:3}. A bare name is a run of [A-Za-z0-9_$]; it may start with
// a digit, since nothing else can stand in a name's place. Anything else that strict JSON
// rejects (comments, trailing commas, single quotes, NaN) is an error here too, and so is a
// property named twice in one object; a leading byte order mark is skipped. Every error is a
// JsonError pointing at the offending character.
class LenientJson {
public:
    // Deeper nesting is an error, so hostile text cannot exhaust the stack.
    static constexpr int kMaxDepth = 512;

    static nlohmann::json Parse(std::string_view text, std::string_view source = "<text>");
    // A file that cannot be opened or read gives a JsonError naming it, with line 0.
    static nlohmann::json ParseFile(const std::filesystem::path& file);
    // Compact standard JSON: quoted names in nlohmann::json's sorted order, UTF-8 as is.
    // A string that is not valid UTF-8 (which Parse never makes) throws
    // nlohmann::json::type_error.
    static std::string Write(const nlohmann::json& value);
};

}  // namespace engine
