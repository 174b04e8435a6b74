/*
 * Builds a complete WAV image in memory, a 44-byte header and then the samples, and only then
 * touches the disk. Put writes each number low byte first, as the format requires, and the rename
 * to the final name comes last.
 */
#include "synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "synth/Voice.h"

namespace synth {

namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const Audio& audio) {
    const auto channels = static_cast<std::uint32_t>(audio.channels);
    const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // This size leaves out the first eight bytes of the file, hence 36 and not 44.
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);  // PCM
    Put(bytes, channels, 2);
    Put(bytes, kSampleRate, 4);
    Put(bytes, kSampleRate * channels * 2, 4);
    Put(bytes, channels * 2, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataBytes, 4);
    for (const float s : audio.samples) {
        // Clamping first keeps loud samples from wrapping round to the opposite sign; 1 becomes
        // 32767 and -1 becomes -32767.
        const long q = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(bytes, static_cast<std::uint32_t>(static_cast<std::uint16_t>(q)), 2);
    }

    auto part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the check below also catches a late write error.
        out.close();
        if (!out) throw std::runtime_error(file.string() + ": cannot be written");
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    if (error) {
        std::filesystem::remove(part, error);
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

}  // namespace synth
