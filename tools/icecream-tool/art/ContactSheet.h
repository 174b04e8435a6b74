#pragma once

#include <filesystem>
#include <string>

namespace art {

// The atlas of a sheet named by resource path ("Image/menu_img/Obj_menu_ice"), looked up as
// Resources/<path>.atlas.json (or a lone Resources/<path>.png) in the source assets, then the
// built ones, as the engine does; or `sheet` itself when it is an existing file.
std::filesystem::path FindSheet(const std::string& sheet);

// Draws every sprite of the sheet in a grid on a light checkerboard, each with its index and
// name under it, its rectangle outlined and its pivot marked, and writes it as a PNG.
void DrawContactSheet(const std::filesystem::path& sheetFile, const std::filesystem::path& out);

}  // namespace art
