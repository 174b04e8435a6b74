#pragma once

#include <filesystem>
#include <string>

#include "engine/settings/SettingsFormat.h"

namespace engine {

// The game's settings store: 32-bit ints and strings by key, kept in one JSON file (format in
// SettingsFormat.h). Keys are case-sensitive. A key holds either an int or a string; setting
// it with the other type replaces the value, and reading it as the wrong type gives the
// default. Keys and strings must be UTF-8. Main thread only.
//
// A broken file is reported and set aside as `<file>.corrupt-<UTC time>` (one that cannot be
// read at all as `<file>.unreadable-<UTC time>`), and the store starts empty. A failed write
// is reported and retried by the next Flush.
class Settings {
public:
    explicit Settings(std::filesystem::path file);
    // Two stores on one file would overwrite each other's changes.
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // Throw std::invalid_argument when the key or value is not UTF-8.
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

    // True while there are changes the file does not have yet.
    bool Dirty() const { return dirty_; }
    // Writes the file if dirty. Failures are logged, never thrown: this runs at frame end.
    void Flush() noexcept;
    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    void SetAsideBrokenFile(const char* label);
    void Put(const std::string& key, SettingsValue value);

    std::filesystem::path file_;
    SettingsValues values_;
    bool dirty_ = false;
    // The last write failure, so a lasting one is logged once rather than every frame.
    std::string lastWriteError_;
};

}  // namespace engine
