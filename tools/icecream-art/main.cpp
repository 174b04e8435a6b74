// icecream-art: the build's picture steps, a program of its own so that changing game code
// does not redraw the art.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "art/ArtCommands.h"

int main(int argc, char** argv) {
    CLI::App app{"Builds the ice-cream shop's sheets and sprites from their SVG sources"};
    app.require_subcommand(1);
    const art::ArtCommands art(app);
    CLI11_PARSE(app, argc, argv);
    try {
        return art.Run().value_or(0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "icecream-art: %s\n", e.what());
        return 1;
    }
}
