#pragma once

#include <filesystem>

namespace art {

struct ArtBuild {
    std::filesystem::path list;     // the sheet.json or sprites.json
    std::filesystem::path artRoot;  // assets/art: no SVG may come from outside it
    std::filesystem::path out;      // the sheet without extension, or the lone sprites' folder
    std::filesystem::path work;     // scratch folder for expanded SVGs and their PNGs
    std::filesystem::path depfile;  // Makefile-style list of the inputs, for the build system
};

// Builds <out>.png and <out>.atlas.json, the engine's sheet format, from a sheet.json, and
// <out>.cuts/, its sprites one by one at every level, which the engine decodes instead.
void PackSheet(const ArtBuild& build);

// Builds <out>/<name>.png (and its cuts) for each entry of a sprites.json, removes the ones an
// earlier run made for entries gone since, and records what it made in <work>/made.txt.
void RenderLoneSprites(const ArtBuild& build);

}  // namespace art
