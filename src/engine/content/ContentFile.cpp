/*
 * Parses a content file leniently and turns a JsonError into a ContentError with the position in
 * its text.
 */
#include "engine/content/ContentFile.h"

#include "engine/content/ContentError.h"
#include "engine/content/JsonError.h"
#include "engine/content/LenientJson.h"

namespace engine {

nlohmann::json ReadContentFile(const std::filesystem::path& file) {
    try {
        return LenientJson::ParseFile(file);
    } catch (const JsonError& e) {
        // Uses message(), not what(), which would name the file twice.
        if (e.line() == 0) throw ContentError(file.string(), e.message());
        throw ContentError(file.string(), "line " + std::to_string(e.line()) + ", column " +
                                              std::to_string(e.column()) + ": " + e.message());
    }
}

}  // namespace engine
