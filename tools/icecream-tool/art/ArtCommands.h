#pragma once

#include <CLI/CLI.hpp>
#include <optional>

#include "art/ArtBuild.h"

namespace art {

// The build's picture steps:
//   pack-sheet LIST OUT ...     builds one sheet from a sheet.json
//   lone-sprites LIST OUT ...   builds the PNGs of a sprites.json
//   shipped-pngs ASSETS         lists the PNGs the installed game still needs
class ArtCommands {
public:
    explicit ArtCommands(CLI::App& app);

    // The exit code when one of these subcommands was chosen; errors propagate as exceptions.
    std::optional<int> Run() const;

private:
    CLI::App* AddBuild(CLI::App& app, const char* name, const char* help, ArtBuild& build);

    ArtBuild sheet_, lone_;
    std::filesystem::path shipped_;
    CLI::App* packSheet_;
    CLI::App* loneSprites_;
    CLI::App* shippedPngs_;
};

}  // namespace art
