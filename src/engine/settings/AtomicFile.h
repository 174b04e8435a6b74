#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// File operations for stores that must survive a crash at any moment. Failures throw
// std::system_error whose message names the path and the system's reason.
namespace engine {

// The whole file, or nothing when it does not exist.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file);

// Replaces `file` with `contents` so that a crash leaves either the old or the new file:
// writes `<file>.tmp` beside it, fsyncs it, renames it over `file`, fsyncs the folder.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Renames `file` to `<file>.<label>-<UTC time>` (a counter is added rather than replacing an
// earlier one) and returns the new path.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view label);

}  // namespace engine
