#pragma once

#include <SDL_rect.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/ImageFile.h"

namespace engine {

// The build cuts every sprite out of its sheet (and every lone picture) as a file of its own,
// at each of these scales of the art, so the game decodes only the sprites it draws, at about
// the size the screen shows them: 2/3 for a 1280x720 window, 3/4 for 1366x768 and 1280x800, 1
// for 1920x1080 and larger, 1/2 for windows up to 540 pixels tall (smaller ones, which no
// tablet has, draw it smaller rather than ship a level of their own).
struct PictureLevel {
    int num = 1, den = 1;

    float scale() const { return static_cast<float>(num) / static_cast<float>(den); }
    // A side of `side` art pixels at this level: rounded down, as SDL's software renderer
    // rounds the size a sprite is drawn at, so a sprite drawn at its level is copied pixel
    // for pixel.
    int Side(int side) const { return side * num / den > 0 ? side * num / den : 1; }
    bool operator==(const PictureLevel&) const = default;
};

inline constexpr std::array<PictureLevel, 4> kPictureLevels{{{1, 1}, {3, 4}, {2, 3}, {1, 2}}};
inline constexpr PictureLevel kFullLevel{1, 1};

// The coarsest level that holds a picture drawn at `scale` screen pixels per art pixel
// without enlarging it (the whole art for anything drawn at 1 or larger).
PictureLevel LevelFor(float scale);

// Where the build puts the cut of picture `index` of `image` (a sheet's PNG or a lone PNG,
// whose one picture is 0) at `level`: beside it, Obj_ui.png's 4th sprite at 2/3 is
// Obj_ui.cuts/2-3/4.qoi.
std::filesystem::path CutFile(const std::filesystem::path& image, int index, PictureLevel level);

// After a picture's cuts the build writes, beside them (Obj_ui.cuts/stamp), a stamp of the
// picture file's content: the cuts are of the picture as it is while the stamp matches,
// whatever the files' times say (a build tool may well touch a picture after its cuts).
// Its second line is the picture's size, so the installed game, which ships the cuts
// without the picture they were made from, knows the size without it.
std::filesystem::path CutStampFile(const std::filesystem::path& image);
// The stamp of a file's bytes (their CRC-32 and count); empty when it cannot be read.
std::string ContentStamp(const std::filesystem::path& file);
// Throws std::runtime_error naming the file when it cannot.
void WriteCutStamp(const std::filesystem::path& image);
bool CutStampMatches(const std::filesystem::path& image);
// The picture's size as its stamp gives it; nothing when the stamp has none.
std::optional<ImageSize> CutStampSize(const std::filesystem::path& stamp);

}  // namespace engine
