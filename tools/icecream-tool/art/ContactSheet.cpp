/*
 * Draws the sprites of an atlas, or a lone PNG, as a labelled grid and saves it as one PNG.
 * FindSheet turns the user's text into a file. DrawContactSheet has ReadSheet load that file's
 * image and entries, measures sprites and labels to get one common cell size, and then paints the
 * cells over a checkerboard. The surfaces are held by Surface pointers, which free them also when
 * an exception ends the drawing.
 */
#include "art/ContactSheet.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/render/ResourcePath.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TtfLibrary.h"

namespace art {

namespace fs = std::filesystem;

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr int kMargin = 12, kFontSize = 16, kChecker = 16;
constexpr SDL_Color kLabel{60, 44, 42, 255}, kPivot{230, 0, 140, 255}, kFrame{170, 170, 190, 255};

// The rect is in pixels from the image's top left; the pivot is a fraction of the rect, with y
// counted up from its bottom.
struct Entry {
    std::string name;
    SDL_Rect rect;
    double pivot[2];
};

// Takes ownership of a surface that SDL has just made, turning null into an exception, so callers
// need no test of their own.
Surface Wrap(SDL_Surface* s, const std::string& what) {
    if (!s) throw std::runtime_error(what + ": " + SDL_GetError());
    return Surface(s, SDL_FreeSurface);
}

Surface LoadImage(const fs::path& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s)
        throw engine::ContentError(file.string(),
                                   std::string("cannot read the image: ") + IMG_GetError());
    return Surface(s, SDL_FreeSurface);
}

// The atlas's image and sprites, or a lone PNG as one sprite with its pivot at the centre.
std::vector<Entry> ReadSheet(const fs::path& file, Surface& image) {
    if (file.extension() == ".png") {
        image = LoadImage(file);
        return {{file.stem().string(), {0, 0, image->w, image->h}, {0.5, 0.5}}};
    }
    const nlohmann::json atlas = engine::ReadContentFile(file);
    // A missing or mistyped field makes at or get throw a JSON exception, which is turned below
    // into an error naming the atlas. The image path is relative to the atlas's own folder.
    try {
        image = LoadImage(file.parent_path() / atlas.at("image").get<std::string>());
        std::vector<Entry> entries;
        for (const auto& s : atlas.at("sprites")) {
            const auto& r = s.at("rect");
            entries.push_back(
                {s.at("name").get<std::string>(),
                 {r.at(0).get<int>(), r.at(1).get<int>(), r.at(2).get<int>(), r.at(3).get<int>()},
                 {s.at("pivot").at(0).get<double>(), s.at("pivot").at(1).get<double>()}});
        }
        return entries;
    } catch (const nlohmann::json::exception& e) {
        throw engine::ContentError(file.string(), e.what());
    }
}

// SDL clips the fill to the surface, so a mark that reaches past the edge is cut off there.
void Fill(SDL_Surface* s, SDL_Rect r, SDL_Color c) {
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

// The lines lie one pixel outside r, so they cover none of the picture's edge; the top and bottom
// ones are two pixels longer to close the corners.
void Outline(SDL_Surface* s, SDL_Rect r, SDL_Color c) {
    Fill(s, {r.x - 1, r.y - 1, r.w + 2, 1}, c);
    Fill(s, {r.x - 1, r.y + r.h, r.w + 2, 1}, c);
    Fill(s, {r.x - 1, r.y, 1, r.h}, c);
    Fill(s, {r.x + r.w, r.y, 1, r.h}, c);
}

void Checkerboard(SDL_Surface* s) {
    for (int y = 0; y < s->h; y += kChecker)
        for (int x = 0; x < s->w; x += kChecker) {
            // The tile at (16, 0) has column 1 and row 0, an odd sum, and is dark; the one at (16,
            // 16) sums to 2 and is light.
            const bool dark = (x / kChecker + y / kChecker) % 2;
            Fill(s, {x, y, kChecker, kChecker},
                 dark ? SDL_Color{226, 226, 232, 255} : SDL_Color{244, 244, 248, 255});
        }
}

// Luma by the Rec. 601 weights, as a colour-blind check's stand-in for hue-free sight.
void Greyscale(SDL_Surface* s) {
    // Works only on a surface in RGBA32, whose bytes lie as red, green, blue, alpha in memory.
    // Rows are stepped by pitch, as SDL may pad them.
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            std::uint8_t* px = p + y * s->pitch + x * 4;
            // The weights add up to 1000, so white stays 255 and the result fits a byte; pure red
            // gives 299 * 255 / 1000 = 76.
            const auto luma = std::uint8_t((299 * px[0] + 587 * px[1] + 114 * px[2]) / 1000);
            px[0] = px[1] = px[2] = luma;
        }
}

}  // namespace

fs::path FindSheet(const std::string& sheet) {
    if (fs::is_regular_file(sheet)) return sheet;
    if (!engine::StaysInside(sheet))
        throw std::runtime_error(sheet + ": neither a file nor a sheet path inside the assets");
    // The roots form the outer loop, so a .png in the source assets wins over an .atlas.json in
    // the built ones.
    for (const fs::path root : {ICECREAM_DEFAULT_ASSETS, ICECREAM_BUILT_ASSETS})
        for (const char* extension : {".atlas.json", ".png"})
            if (const fs::path file = root / "Resources" / (sheet + extension);
                fs::is_regular_file(file))
                return file;
    throw std::runtime_error(sheet + ": no Resources/" + sheet + ".atlas.json (nor .png) in " +
                             ICECREAM_DEFAULT_ASSETS + " or " + ICECREAM_BUILT_ASSETS);
}

void DrawContactSheet(const fs::path& sheetFile, const fs::path& out, bool grey) {
    Surface image(nullptr, SDL_FreeSurface);
    const std::vector<Entry> entries = ReadSheet(sheetFile, image);
    // With blending on, the checkerboard shows through the sprites' transparent pixels instead of
    // being overwritten.
    SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_BLEND);

    engine::Fonts fonts;
    TTF_Font* font = fonts.At(kFontSize).front();
    std::vector<Surface> labels;
    int cellW = 0, cellH = 0, labelH = 0;
    // Labels are rendered before the sheet exists, because their sizes help decide the cell size
    // and so the sheet's own.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string text = std::to_string(i) + "  " + entries[i].name;
        labels.push_back(Wrap(engine::Ttf().RenderUTF8_Blended(font, text.c_str(), kLabel), text));
        cellW = std::max({cellW, entries[i].rect.w, labels.back()->w});
        cellH = std::max(cellH, entries[i].rect.h);
        labelH = std::max(labelH, labels.back()->h);
    }
    cellW += 2 * kMargin;
    // From top to bottom a cell holds margin, sprite, margin, label, margin, hence three margins.
    cellH += labelH + 3 * kMargin;
    const int n = int(entries.size());
    // Aims at a square sheet, where columns * cellW is about rows * cellH. For 10 sprites in cells
    // of 100 x 160 this gives sqrt(10 * 160 / 100) = 4 columns, and the rounding up below gives 3
    // rows.
    const int columns = std::clamp(int(std::ceil(std::sqrt(n * double(cellH) / cellW))), 1, n);
    const int rows = (n + columns - 1) / columns;

    Surface sheet = Wrap(SDL_CreateRGBSurfaceWithFormat(0, columns * cellW, rows * cellH, 32,
                                                        SDL_PIXELFORMAT_RGBA32),
                         "contact sheet");
    Checkerboard(sheet.get());
    for (int i = 0; i < n; ++i) {
        const Entry& e = entries[i];
        const int cx = (i % columns) * cellW, cy = (i / columns) * cellH;
        // cellH - labelH - 3 * kMargin is the tallest sprite's height, so a shorter sprite gets
        // half the difference above it.
        SDL_Rect at{cx + (cellW - e.rect.w) / 2,
                    cy + kMargin + (cellH - labelH - 3 * kMargin - e.rect.h) / 2, e.rect.w,
                    e.rect.h};
        SDL_Rect from = e.rect;
        SDL_BlitSurface(image.get(), &from, sheet.get(), &at);
        Outline(sheet.get(), {at.x, at.y, e.rect.w, e.rect.h}, kFrame);
        const int px = at.x + int(std::lround(e.pivot[0] * e.rect.w));
        // The pivot's y runs upwards and the surface's downwards, so it is flipped: 0.25 on a
        // sprite 40 high is marked 30 below its top.
        const int py = at.y + int(std::lround((1 - e.pivot[1]) * e.rect.h));
        Fill(sheet.get(), {px - 6, py, 13, 1}, kPivot);
        Fill(sheet.get(), {px, py - 6, 1, 13}, kPivot);
        SDL_Rect label{cx + (cellW - labels[i]->w) / 2, cy + cellH - kMargin - labelH, labels[i]->w,
                       labels[i]->h};
        SDL_BlitSurface(labels[i].get(), nullptr, sheet.get(), &label);
    }
    // Done after all the drawing, so the labels and pivot marks lose their colour too.
    if (grey) Greyscale(sheet.get());
    // A bare file name has an empty parent path, and then there is no folder to create.
    if (!out.parent_path().empty()) fs::create_directories(out.parent_path());
    if (IMG_SavePNG(sheet.get(), out.c_str()) != 0)
        throw std::runtime_error(out.string() + ": cannot write the PNG: " + IMG_GetError());
}

}  // namespace art
