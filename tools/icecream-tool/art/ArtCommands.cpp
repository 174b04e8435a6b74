/*
 * Declares the art subcommands on a CLI11 app and runs the one the user chose. The constructor
 * binds the options to members, parsing the command line then fills those members, and Run reads
 * them, so parsing has to happen between the two.
 */
#include "art/ArtCommands.h"

#include <cstdio>

#include "art/ContactSheet.h"

namespace art {

// CLI11 keeps references to the fields of build and writes to them while parsing, so build must
// outlive the parse. The two build commands share these options but each has its own ArtBuild.
CLI::App* ArtCommands::AddBuild(CLI::App& app, const char* name, const char* help,
                                ArtBuild& build) {
    CLI::App* command = app.add_subcommand(name, help);
    command->add_option("LIST", build.list, "The sheet.json or sprites.json")
        ->required()
        ->check(CLI::ExistingFile);
    command->add_option("OUT", build.out, "What to build (see above)")->required();
    command->add_option("--art-root", build.artRoot, "The art folder no SVG may leave")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("--work", build.work, "Scratch folder (emptied first)")->required();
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
    contactSheet_ = app.add_subcommand(
        "contact-sheet",
        "Draw every sprite of a sheet in a grid with its index and name under it, its "
        "rectangle outlined and its pivot marked by a cross");
    contactSheet_
        ->add_option("SHEET", contactSheetFrom_,
                     "An .atlas.json or .png file, or a resource path such as "
                     "Image/menu_img/Obj_menu_ice, found as Resources/<path>.atlas.json (or "
                     ".png) in the source assets, then the built assets")
        ->required();
    contactSheet_->add_option("OUT", contactSheetTo_, "The PNG to write")->required();
}

std::optional<int> ArtCommands::Run() const {
    // A CLI11 subcommand converts to true once it has been parsed from the command line.
    if (*packSheet_) {
        PackSheet(sheet_);
    } else if (*loneSprites_) {
        RenderLoneSprites(lone_);
    } else if (*contactSheet_) {
        DrawContactSheet(FindSheet(contactSheetFrom_), contactSheetTo_);
        std::printf("%s\n", contactSheetTo_.c_str());
    } else {
        // Tells the caller that no art command was chosen, as distinct from one that ran and
        // returned 0.
        return std::nullopt;
    }
    return 0;
}

}  // namespace art
