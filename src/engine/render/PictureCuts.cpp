/*
 * Chooses the scale at which a picture's cut is used, names the cut and stamp files beside the
 * picture, and writes and reads the stamp. Writer and readers share one text layout: a line with
 * the CRC-32 and byte count, then a line with the size. Checking a stamp reads the whole picture
 * again, while taking the size from it needs the stamp alone.
 */
#include "engine/render/PictureCuts.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {
// A scale this close under a level is the level: the float noise of a camera's arithmetic.
constexpr float kScaleNoise = 0.005f;
}  // namespace

PictureLevel LevelFor(float scale) {
    // Walks from the coarsest level up, so kPictureLevels must stay ordered finest first. For 0.67
    // the bound is 0.665: 1/2 fails and 2/3 (0.6667) is taken.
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

std::filesystem::path CutStampFile(const std::filesystem::path& image) {
    std::filesystem::path folder = image;
    folder.replace_extension(".cuts");
    return folder / "stamp";
}

std::string ContentStamp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::array<char, 1 << 16> chunk;
    uLong crc = crc32_z(0, nullptr, 0);
    unsigned long long count = 0;
    // The last, short chunk fails the read but still has a count, so the file's tail is included;
    // the read after it counts 0 and ends the loop.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(chunk.data()), got);
        count += got;
    }
    if (in.bad()) return {};
    char text[48];
    std::snprintf(text, sizeof text, "crc32 %08lx bytes %llu", crc, count);
    return text;
}

void WriteCutStamp(const std::filesystem::path& image) {
    const std::string stamp = ContentStamp(image);
    if (stamp.empty())
        throw std::runtime_error(image.string() + ": cannot read it to stamp its cuts");
    // Read before the stamp is opened, so a picture that cannot be read leaves an earlier stamp
    // untouched.
    const ImageSize size = ReadImageSize(image);
    const std::filesystem::path file = CutStampFile(image);
    std::ofstream out(file, std::ios::binary);
    out << stamp << "\nsize " << size.width << " " << size.height << "\n";
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot write");
}

bool CutStampMatches(const std::filesystem::path& image) {
    std::ifstream in(CutStampFile(image));
    std::string stamp;
    // An empty line must not match, because an unreadable picture's stamp is empty too.
    if (!std::getline(in, stamp) || stamp.empty()) return false;
    return stamp == ContentStamp(image);
}

std::optional<ImageSize> CutStampSize(const std::filesystem::path& stamp) {
    std::ifstream in(stamp);
    std::string line;
    if (!std::getline(in, line) || !std::getline(in, line)) return std::nullopt;
    std::istringstream fields(line);
    std::string word;
    ImageSize size;
    // Anything but space after the two numbers rejects the line, so "size 64 32 x" gives nothing.
    if (!(fields >> word >> size.width >> size.height) || word != "size" || size.width <= 0 ||
        size.height <= 0 || !(fields >> std::ws).eof())
        return std::nullopt;
    return size;
}

}  // namespace engine
