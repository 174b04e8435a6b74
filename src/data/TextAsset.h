#pragma once

#include <filesystem>
#include <memory>
#include <string>

// A built-in text resource: "DataTable/X/Y" is the file Resources/DataTable/X/Y.json in the
// asset roots.
struct TextAsset {
    std::filesystem::path file;
    std::string text;

    // Null when no asset root holds the file; throws ContentError when it cannot be read.
    static std::shared_ptr<TextAsset> Load(const std::string& path);
    // Where Load looks for `path`, relative to an asset root.
    static std::filesystem::path RelativeFile(const std::string& path);
};

// The whole file; throws ContentError naming it when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& file);
// Writes UTF-8 text without a byte order mark, creating the folder, replacing the file.
void WriteTextFile(const std::filesystem::path& file, const std::string& text);
