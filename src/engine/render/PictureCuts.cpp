#include "engine/render/PictureCuts.h"

namespace engine {

namespace {
// A scale this close under a level is the level: the float noise of a camera's arithmetic.
constexpr float kScaleNoise = 0.005f;
}  // namespace

PictureLevel LevelFor(float scale) {
    for (auto it = kPictureLevels.rbegin(); it != kPictureLevels.rend(); ++it)
        if (it->scale() >= scale - kScaleNoise) return *it;
    return kFullLevel;
}

std::filesystem::path CutFile(const std::filesystem::path& image, int index, PictureLevel level) {
    std::filesystem::path folder = image;
    folder.replace_extension(".cuts");
    return folder / (std::to_string(level.num) + "-" + std::to_string(level.den)) /
           (std::to_string(index) + ".qoi");
}

}  // namespace engine
