#pragma once

#include <filesystem>

#include "synth/Audio.h"

namespace synth {

// Writes 16-bit PCM at 44.1 kHz. The file appears whole or not at all (written beside it,
// then renamed), so a failed run never leaves a clip the build takes as done. Throws
// std::runtime_error naming the file.
void WriteWav(const std::filesystem::path& file, const Audio& audio);

}  // namespace synth
