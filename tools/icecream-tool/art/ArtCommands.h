#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>

#include "art/ArtBuild.h"

namespace art {

// icecream-tool's picture subcommands:
//   pack-sheet LIST OUT ...     builds one sheet from a sheet.json (run by the build)
//   lone-sprites LIST OUT ...   builds the PNGs of a sprites.json (run by the build)
//   contact-sheet SHEET OUT     draws a sheet's sprites with their indices and names
class ArtCommands {
public:
    explicit ArtCommands(CLI::App& app);

    // The exit code when one of these subcommands was chosen; errors propagate as exceptions.
    std::optional<int> Run() const;

private:
    CLI::App* AddBuild(CLI::App& app, const char* name, const char* help, ArtBuild& build);

    ArtBuild sheet_, lone_;
    CLI::App* packSheet_;
    CLI::App* loneSprites_;
    CLI::App* contactSheet_;
    std::string contactSheetFrom_;
    std::filesystem::path contactSheetTo_;
};

}  // namespace art
