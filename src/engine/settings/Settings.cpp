/*
 * Keeps the settings in a map that is filled once from the file at construction and written back
 * whole by Flush. Setters go through Put, which changes the map and raises dirty_ only for a real
 * change, and Flush does nothing until that flag is up. A file that cannot be read or parsed is
 * moved away during Load, so the store starts empty and a later Flush does not overwrite the
 * evidence.
 */
#include "engine/settings/Settings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <spdlog/spdlog.h>
#include <stdexcept>
#include <system_error>

#include "engine/services/Platform.h"
#include "engine/settings/AtomicFile.h"

namespace engine {
namespace {

// Whatever the file writer would refuse to write is refused here, where the caller sees it.
void RequireUtf8(const std::string& text, const char* what) {
    try {
        (void)nlohmann::json(text).dump();
    } catch (const nlohmann::json::type_error&) {
        throw std::invalid_argument(std::string("settings: ") + what + " is not UTF-8");
    }
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void Settings::Load() {
    std::optional<std::string> text;
    try {
        text = ReadFileIfPresent(file_);
    } catch (const std::system_error& e) {
        spdlog::error("settings: {}", e.what());
        SetAsideBrokenFile("unreadable");
        return;
    }
    // No file is the normal first run: the store stays empty and clean, and nothing is logged.
    if (!text) return;
    try {
        // A throw from the parser comes before the assignment, so a corrupt file leaves values_
        // empty, not half filled.
        values_ = ParseSettings(*text);
    } catch (const SettingsFormatError& e) {
        spdlog::error("settings: {} is corrupt: {}", file_.string(), e.what());
        SetAsideBrokenFile("corrupt");
    }
}

// Kept for a person to look at; the next write must not replace it.
void Settings::SetAsideBrokenFile(const char* label) {
    try {
        const std::filesystem::path aside = SetAside(file_, label);
        spdlog::error("settings: set {} aside as {}; starting with no settings", file_.string(),
                      aside.string());
    } catch (const std::system_error& e) {
        // A folder that refuses this rename refuses the next write too, so the file stays.
        spdlog::error("settings: {}; starting with no settings", e.what());
    }
}

int Settings::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // get_if gives null when the key holds the other type, which leads to the default.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

void Settings::SetInt(const std::string& key, int value) { Put(key, value); }

void Settings::SetString(const std::string& key, const std::string& value) { Put(key, value); }

bool Settings::HasKey(const std::string& key) const { return values_.contains(key); }

void Settings::DeleteKey(const std::string& key) {
    // Erasing a key that is not there changes nothing and so causes no write.
    if (values_.erase(key) > 0) dirty_ = true;
}

void Settings::Put(const std::string& key, SettingsValue value) {
    const auto found = values_.find(key);
    // Games set the same value every frame; that must not cost a write.
    if (found != values_.end() && found->second == value) return;
    // Both checks come before the map is touched, so a refused key or value leaves the store and
    // dirty_ as they were.
    RequireUtf8(key, "key");
    if (const std::string* text = std::get_if<std::string>(&value)) RequireUtf8(*text, "value");
    values_.insert_or_assign(key, std::move(value));
    dirty_ = true;
}

void Settings::Flush() noexcept {
    if (!dirty_) return;
    try {
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path());
        WriteFileAtomically(file_, SerializeSettings(values_));
        platform::DataWritten();
        // Reached only when the write succeeded; after an exception the flag stays up and the next
        // Flush tries again.
        dirty_ = false;
        if (!lastWriteError_.empty()) spdlog::info("settings: {} written again", file_.string());
        lastWriteError_.clear();
    } catch (const std::exception& e) {
        // Only a failure whose text differs from the last one is logged; the success path clears
        // the text, so the same failure is reported again if it returns later.
        if (e.what() != lastWriteError_) {
            spdlog::error("settings: changes kept in memory, not saved: {}", e.what());
            lastWriteError_ = e.what();
        }
    }
}

}  // namespace engine
