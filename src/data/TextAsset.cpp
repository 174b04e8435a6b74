/*
 * Maps resource names to JSON files under the asset roots and reads or writes whole text files.
 * Load resolves the name first and opens the file only when a root holds it, so an absent resource
 * gives null while an unreadable one throws.
 */
#include "data/TextAsset.h"

#include <fstream>
#include <iterator>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"

std::filesystem::path TextAsset::RelativeFile(const std::string& path) {
    // The suffix is appended rather than substituted, so "A/b.c" becomes Resources/A/b.c.json.
    return std::filesystem::path("Resources") / (path + ".json");
}

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& path) {
    const auto file = engine::Resources::Current().Find(RelativeFile(path));
    if (file.empty()) return nullptr;
    return std::make_shared<TextAsset>(TextAsset{file, ReadTextFile(file)});
}

std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::ContentError(file.string(), "cannot open the file");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw engine::ContentError(file.string(), "cannot read the file");
    return text;
}

void WriteTextFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a failed final write shows in the check below.
    out.close();
    if (!out) throw engine::ContentError(file.string(), "cannot write the file");
}
