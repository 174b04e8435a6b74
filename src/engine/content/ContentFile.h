#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace engine {

// A content file's JSON; throws ContentError naming the file and where the text is wrong.
nlohmann::json ReadContentFile(const std::filesystem::path& file);

}  // namespace engine
