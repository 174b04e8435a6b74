/*
 * Scans an os-release stream for the first PRETTY_NAME line and returns its value without the
 * shell quoting.
 */
#include "engine/services/OsRelease.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

std::string Unquote(std::string_view value) {
    if (value.empty()) return {};
    const char quote = value.front();
    if (quote != '"' && quote != '\'') {
        const auto end = value.find_last_not_of(" \t\r");
        return std::string(value.substr(0, end == std::string_view::npos ? 0 : end + 1));
    }
    std::string out;
    for (std::size_t i = 1; i < value.size() && value[i] != quote; ++i) {
        // Inside double quotes a backslash escapes the next character, as in the shell.
        if (quote == '"' && value[i] == '\\' && i + 1 < value.size()) ++i;
        out += value[i];
    }
    return out;
}

}  // namespace

std::string PrettyNameFromOsRelease(std::istream& in) {
    constexpr std::string_view kKey = "PRETTY_NAME=";
    std::string line;
    while (std::getline(in, line)) {
        std::string_view text(line);
        // A blank line gives npos, which the minimum turns into the line's full length.
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        if (text.starts_with(kKey)) return Unquote(text.substr(kKey.size()));
    }
    return {};
}

}  // namespace engine
