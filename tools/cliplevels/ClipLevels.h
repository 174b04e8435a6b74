#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace cliplevels {

// A clip the game can load as "audio/<name>", and the file it would load it from.
struct ClipFile {
    std::string name;
    std::filesystem::path file;
};

// Every .ogg and .wav under <root>/audio of these asset roots, by name and sorted by it. When
// a name has several files the engine's own choice is kept: .ogg before .wav, then the
// earlier root.
std::vector<ClipFile> FindClips(const std::vector<std::filesystem::path>& roots);

// The mixer, opened on SDL's dummy driver in the game's output format (44.1 kHz, 16-bit,
// stereo), so clips decode exactly as they do in the game. One at a time.
class ClipDecoder {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    // Throws std::runtime_error when the mixer cannot start.
    ClipDecoder();
    ~ClipDecoder();
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    // Interleaved stereo samples. Throws std::runtime_error naming the file when it is not
    // a sound the mixer can read.
    std::vector<std::int16_t> Decode(const std::filesystem::path& file) const;
};

struct Levels {
    double seconds = 0;
    double rmsDbfs = 0;   // -inf for silence
    double peakDbfs = 0;  // -inf for silence
    int peak = 0;         // the largest |sample|, 0..32768
};

Levels Measure(std::span<const std::int16_t> stereo);

}  // namespace cliplevels
