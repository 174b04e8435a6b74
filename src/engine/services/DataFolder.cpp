/*
 * Chooses the folder for the user's data, in order of precedence, and makes sure it exists before
 * handing it out. Callers get either an absolute path to a directory or an exception with a
 * message fit for the user.
 */
#include "engine/services/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kAppFolderName = "icecream";

std::optional<std::filesystem::path> AbsoluteEnvPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    // The XDG base-directory rules say relative values are to be ignored.
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::filesystem::path DefaultDataFolder() {
    // With XDG_DATA_HOME=/data the result is /data/icecream; a relative value such as "data"
    // counts as unset and HOME is tried next.
    if (auto xdg = AbsoluteEnvPath("XDG_DATA_HOME")) return *xdg / kAppFolderName;
    if (auto home = AbsoluteEnvPath("HOME")) return *home / ".local" / "share" / kAppFolderName;
    throw std::runtime_error(
        "cannot find the data folder: neither XDG_DATA_HOME nor HOME is set to an absolute "
        "path; pass --data-dir DIR");
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override) {
    // Absolute, so a later change of working directory cannot move it.
    std::filesystem::path folder =
        override ? std::filesystem::absolute(*override) : DefaultDataFolder();
    std::error_code error;
    // Creates missing parents too, and reports no error when the folder is already there, so every
    // run can call it.
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::runtime_error("cannot create the data folder " + folder.string() + ": " +
                                 error.message());
    }
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error("the data folder " + folder.string() + " is not a directory");
    }
    return folder;
}

}  // namespace engine
