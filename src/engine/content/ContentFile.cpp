#include "engine/content/ContentFile.h"

#include <fstream>
#include <sstream>

#include "engine/content/ContentError.h"

namespace engine {

nlohmann::json ReadContentFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(file.string(), e.what());
    }
}

}  // namespace engine
