#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

// The settings file, readable and editable by a person:
//   {"version": 1, "ints": {"volume": 7}, "strings": {"language": "ko"}}
// All three members are required and nothing else may appear; a key is in "ints" or in
// "strings", never both; ints are 32-bit.
namespace engine {

using SettingsValue = std::variant<int, std::string>;
using SettingsValues = std::map<std::string, SettingsValue>;

// What is wrong with a settings file's text.
class SettingsFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

SettingsValues ParseSettings(std::string_view text);
std::string SerializeSettings(const SettingsValues& values);

}  // namespace engine
