// icecream-tool: authoring operations on the game's data tables.
//   file-diet [--root DIR]  rebuilds the integrated data file from the per-record sources
//   json FILE               reads FILE with the game's lenient reader, prints compact JSON
//   clips                   lists the sound clips the game can load, with their levels
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "ClipsCommand.h"
#include "data/DataManager.h"
#include "data/TextAsset.h"
#include "engine/content/LenientJson.h"

namespace {

int FileDiet(const std::filesystem::path& root) {
    DataManager::FileDiet(root);
    std::printf("%s\n", (root / TextAsset::RelativeFile(DataManager::integratedDataPath)).c_str());
    return 0;
}

int PrintJson(const std::filesystem::path& file) {
    std::printf("%s\n", engine::LenientJson::Write(engine::LenientJson::ParseFile(file)).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Authoring operations on the ice-cream shop's data tables"};
    app.require_subcommand(1);

    std::filesystem::path root = "assets";
    auto* diet = app.add_subcommand(
        "file-diet",
        "Rebuild Resources/DataTable/IntergratedData/IntergratedData.json under the "
        "asset folder from the per-record source files beside it");
    diet->add_option("--root", root, "The asset folder (holding Resources/)")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();

    std::filesystem::path file;
    auto* json = app.add_subcommand(
        "json", "Read a file with the lenient reader and print it back as compact JSON");
    json->add_option("FILE", file, "The file to read")->required();

    auto* clips = app.add_subcommand("clips", "List every sound clip the game can load, with "
                                              "its length, RMS level and peak");

    CLI11_PARSE(app, argc, argv);
    try {
        if (*diet) return FileDiet(root);
        if (*clips) return PrintClips();
        return PrintJson(file);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "icecream-tool: %s\n", e.what());
        return 1;
    }
}
