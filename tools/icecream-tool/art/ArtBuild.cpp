/*
 * Turns art lists of SVG files into the PNGs, cuts and atlas the engine loads. Both builds follow
 * the same path: read the list, write an expanded SVG per entry into the scratch folder, rasterise
 * them all, then read the PNGs back. PackSheet copies the pictures into one sheet, while
 * RenderLoneSprites leaves each as its own file and clears out those no longer listed. Entries,
 * jobs, pictures and rectangles are matched by index throughout, so their order must not change
 * between steps.
 */
#include "art/ArtBuild.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/ArtList.h"
#include "art/PictureCutter.h"
#include "art/Rasterise.h"
#include "art/SheetLayout.h"

namespace art {

namespace fs = std::filesystem;

namespace {

constexpr int kPadding = 2;
constexpr int kPixelsPerUnit = 100;

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Flushing here makes a failed open or a full disk show up as an error; the stream's
    // destructor would swallow it.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot write");
}

std::string DepfilePath(const fs::path& p) {
    std::string escaped;
    for (const char c : p.string()) {
        if (c == ' ' || c == '#' || c == '\\') escaped += '\\';
        if (c == '$') escaped += '$';
        escaped += c;
    }
    return escaped;
}

// The list and every SVG it uses, so editing any of them rebuilds this output.
void WriteDepfile(const ArtBuild& build, const fs::path& target,
                  const std::vector<ArtEntry>& entries) {
    // A set, so an SVG used by several entries is listed once.
    std::set<fs::path> inputs{fs::absolute(build.list)};
    for (const ArtEntry& e : entries) inputs.insert(e.svg);
    std::string text = DepfilePath(fs::absolute(target)) + ":";
    for (const fs::path& input : inputs) text += " \\\n  " + DepfilePath(input);
    WriteFile(build.depfile, text + "\n");
}

// Writes NNN.svg, the expanded SVG of entry NNN, into the scratch folder, and removes the
// PNG an earlier run made for it, so only this run's pictures are read.
std::vector<RasterJob> ExpandInto(const ArtBuild& build, const std::vector<ArtEntry>& entries,
                                  auto&& pngOf) {
    std::vector<RasterJob> jobs;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string stem = std::to_string(i);
        // Pads to three digits: 7 becomes "007" and 1234 stays as it is. The size test keeps the
        // unsigned subtraction from wrapping for longer numbers.
        stem.insert(0, stem.size() < 3 ? 3 - stem.size() : 0, '0');
        const fs::path svg = build.work / (stem + ".svg");
        WriteFile(svg, ExpandedSvg(build.list, entries[i]));
        jobs.push_back({svg, pngOf(i, stem), entries[i].where});
        fs::remove(jobs.back().png);
    }
    return jobs;
}

std::string AtlasText(const std::string& image, const std::vector<ArtEntry>& entries,
                      const std::vector<SDL_Rect>& rects) {
    std::string text = "{\"image\": " + nlohmann::json(image).dump() +
                       ", \"pixelsPerUnit\": " + std::to_string(kPixelsPerUnit) +
                       ",\n \"sprites\": [";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SDL_Rect& r = rects[i];
        const nlohmann::json sprite{
            {"name", entries[i].name}, {"rect", {r.x, r.y, r.w, r.h}}, {"pivot", entries[i].pivot}};
        // The comma goes before each sprite but the first, which keeps the JSON valid, with one
        // sprite per line.
        text += (i ? ",\n  " : "\n  ") + sprite.dump();
    }
    return text + "]}\n";
}

}  // namespace

void PackSheet(const ArtBuild& build) {
    const std::vector<ArtEntry> entries =
        ReadArtList(build.list, build.artRoot, ArtListKind::Sheet);
    // These PNGs are only ingredients of the sheet, so they go in the scratch folder.
    const auto jobs = ExpandInto(build, entries, [&](std::size_t, const std::string& stem) {
        return build.work / (stem + ".png");
    });
    Rasterise(build.list, jobs);

    std::vector<engine::Bitmap> pictures;
    std::vector<SDL_Point> sizes;
    for (const RasterJob& job : jobs) {
        pictures.push_back(ReadPng(job.png));
        sizes.push_back({pictures.back().width, pictures.back().height});
    }
    const SheetLayout layout = LayOutSheet(sizes, kPadding);
    engine::Bitmap sheet(layout.width, layout.height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const engine::Bitmap& p = pictures[i];
        const SDL_Rect& r = layout.rects[i];
        // Copies row by row, at 4 bytes a pixel, because the sheet's rows are longer than the
        // picture's. For a picture at x 10, y 20 in a sheet 100 wide, its row 1 starts at byte (21
        // * 100 + 10) * 4 = 8440.
        for (int y = 0; y < p.height; ++y)
            std::copy_n(p.pixels.begin() + std::ptrdiff_t(y) * p.width * 4, p.width * 4,
                        sheet.pixels.begin() + (std::ptrdiff_t(r.y + y) * sheet.width + r.x) * 4);
    }

    // The extensions are appended, not replaced, so a dot in the output name survives.
    fs::path png = build.out, atlas = build.out;
    png += ".png";
    atlas += ".atlas.json";
    fs::create_directories(png.parent_path());
    sheet.SavePNG(png);
    WriteCuts(sheet, layout.rects, png);
    WriteFile(atlas, AtlasText(png.filename().string(), entries, layout.rects));
    WriteDepfile(build, atlas, entries);
}

void RenderLoneSprites(const ArtBuild& build) {
    const std::vector<ArtEntry> entries =
        ReadArtList(build.list, build.artRoot, ArtListKind::LoneSprites);
    fs::create_directories(build.out);
    const auto jobs = ExpandInto(build, entries, [&](std::size_t i, const std::string&) {
        // Rendered straight to its final place, named after the entry.
        return build.out / (entries[i].name + ".png");
    });
    Rasterise(build.list, jobs);
    for (const RasterJob& job : jobs) {
        const engine::Bitmap picture = ReadPng(job.png);
        WriteCuts(picture, {{0, 0, picture.width, picture.height}}, job.png);
    }

    // Holds the names the previous run made, one per line. On a first run there is no such file
    // and the loop below does nothing.
    const fs::path manifest = build.work / "made.txt";
    std::ifstream before(manifest);
    for (std::string name; std::getline(before, name);)
        if (IsPlainFileName(name) &&
            std::none_of(entries.begin(), entries.end(),
                         [&](const ArtEntry& e) { return e.name == name; })) {
            fs::remove(build.out / (name + ".png"));
            fs::remove_all(build.out / (name + ".cuts"));
        }
    // Closed before the same file is rewritten with this run's names.
    before.close();
    std::string made;
    for (const ArtEntry& e : entries) made += e.name + "\n";
    WriteFile(manifest, made);
    // The set of PNGs varies with the list, so the manifest stands as the single target in the
    // depfile.
    WriteDepfile(build, manifest, entries);
}

}  // namespace art
