/*
 * Registers the picture subcommands on the caller's CLI11 app and later carries out the one that
 * was chosen. The options are bound by reference to this object's members, so it must be built
 * before the parse and stay in place through it. Run comes after the parse and hands the filled-in
 * paths to the packing, rendering or listing code.
 */
#include "art/ArtCommands.h"

#include <iostream>

#include "art/ShippedPictures.h"

namespace art {

CLI::App* ArtCommands::AddBuild(CLI::App& app, const char* name, const char* help,
                                ArtBuild& build) {
    CLI::App* command = app.add_subcommand(name, help);
    command->add_option("LIST", build.list, "The sheet.json or sprites.json")
        ->required()
        ->check(CLI::ExistingFile);
    // Unlike LIST and the art root, the output paths are not checked for existence, so a first
    // build can name ones not there yet.
    command->add_option("OUT", build.out, "What to build (see above)")->required();
    command->add_option("--art-root", build.artRoot, "The art folder no SVG may leave")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("--work", build.work, "Scratch folder for the expanded SVGs")->required();
    command->add_option("--depfile", build.depfile, "Where to list the inputs")->required();
    return command;
}

ArtCommands::ArtCommands(CLI::App& app) {
    packSheet_ = AddBuild(app, "pack-sheet",
                          "Rasterise the SVGs of a sheet.json (each @KEY@ replaced by its param) "
                          "and pack them into OUT.png and OUT.atlas.json",
                          sheet_);
    loneSprites_ = AddBuild(app, "lone-sprites",
                            "Rasterise each entry of a sprites.json into OUT/<name>.png", lone_);
    shippedPngs_ = app.add_subcommand(
        "shipped-pngs",
        "Print the PNGs under ASSETS that have no cuts, one a line; fail naming any whose "
        "cuts are not of it");
    shippedPngs_->add_option("ASSETS", shipped_, "The build's content folder")
        ->required()
        ->check(CLI::ExistingDirectory);
}

std::optional<int> ArtCommands::Run() const {
    // A subcommand converts to true once the parse has met it.
    if (*packSheet_) {
        PackSheet(sheet_);
    } else if (*loneSprites_) {
        RenderLoneSprites(lone_);
    } else if (*shippedPngs_) {
        // The whole list is made before the first line prints, so stale cuts throw with nothing on
        // stdout.
        for (const auto& png : PicturesToShip(shipped_)) std::cout << png.generic_string() << "\n";
    } else {
        return std::nullopt;
    }
    return 0;
}

}  // namespace art
