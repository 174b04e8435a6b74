// icecream-tool: authoring operations on the game's data tables, pictures and sounds.
//   file-diet [--root DIR]  rebuilds the integrated data file from the per-record sources
//   json FILE               reads FILE with the game's lenient reader, prints compact JSON
//   check-content [--root DIR --built DIR]
//                           lists every problem in the scenes, templates and sheets; exit 1
//                           when there is one
//   contact-sheet [--grey] SHEET OUT.png
//                           draws a sheet's sprites with their indices and names, for review
//   clips                   lists the sound clips the game can load, with their levels
#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "ClipsCommand.h"
#include "ContentCheck.h"
#include "app/GameTypes.h"
#include "app/sandbox/SandboxBehaviours.h"
#include "art/ContactSheet.h"
#include "data/DataManager.h"
#include "data/TextAsset.h"
#include "engine/content/LenientJson.h"
#include "engine/core/Runtime.h"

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

// Loads the content as the game would, in a headless runtime whose data folder is thrown away.
int CheckContentIn(const std::filesystem::path& root, const std::filesystem::path& built) {
    std::string dataDir = (std::filesystem::temp_directory_path() / "icecream-check-XXXXXX");
    if (!mkdtemp(dataDir.data())) throw std::runtime_error("cannot create a temporary folder");
    std::vector<std::string> problems;
    {
        engine::RuntimeOptions options;
        options.headless = true;
        options.assets = root;
        options.builtAssets = built;
        options.dataDir = dataDir;
        RegisterSandboxTypes();
        RegisterGameTypes();
        engine::Runtime runtime(options);
        problems = CheckContent();
    }
    std::filesystem::remove_all(dataDir);
    for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
    if (problems.empty()) std::printf("content: no problems\n");
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Authoring operations on the ice-cream shop's data tables and pictures"};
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

    std::filesystem::path checkRoot = ICECREAM_DEFAULT_ASSETS, built = ICECREAM_BUILT_ASSETS;
    auto* check = app.add_subcommand(
        "check-content",
        "Load every scene, template and flavour sheet as the game would and list the problems");
    check->add_option("--root", checkRoot, "The source asset folder")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    check->add_option("--built", built, "The asset folder the build made")->capture_default_str();

    std::string sheet;
    std::filesystem::path contactSheet;
    bool grey = false;
    auto* contact = app.add_subcommand(
        "contact-sheet",
        "Draw every sprite of a sheet in a grid with its index and name under it, its "
        "rectangle outlined and its pivot marked by a cross");
    contact
        ->add_option("SHEET", sheet,
                     "An .atlas.json or .png file, or a resource path such as "
                     "Image/menu_img/Obj_menu_ice, found as Resources/<path>.atlas.json (or "
                     ".png) in the source assets, then the built assets")
        ->required();
    contact->add_option("OUT", contactSheet, "The PNG to write")->required();
    contact->add_flag("--grey", grey,
                      "Without colour, to check the pictures are told apart by shape");

    auto* clips = app.add_subcommand("clips",
                                     "List every sound clip the game can load, with "
                                     "its length, RMS level and peak");

    CLI11_PARSE(app, argc, argv);
    try {
        if (*diet) return FileDiet(root);
        if (*check) return CheckContentIn(checkRoot, built);
        if (*contact) {
            art::DrawContactSheet(art::FindSheet(sheet), contactSheet, grey);
            std::printf("%s\n", contactSheet.c_str());
            return 0;
        }
        if (*clips) return PrintClips();
        return PrintJson(file);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "icecream-tool: %s\n", e.what());
        return 1;
    }
}
