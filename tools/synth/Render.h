#pragma once

#include <filesystem>

#include "synth/Audio.h"
#include "synth/Effect.h"
#include "synth/Song.h"

namespace synth {

// The levels every clip is brought to, so that no sound of the game is much louder than
// another. Effects sit a little under the music, which they play over.
inline constexpr double kMusicRmsDbfs = -18;
inline constexpr double kEffectRmsDbfs = -20;
inline constexpr double kCeilingDbfs = -1;

// Stereo. A looping song is exactly its beats long, its tails folded into its start.
Audio RenderSong(const Song& song);
// Mono.
Audio RenderEffect(const Effect& effect);

// Reads a .song or .sfx file and renders it. Throws SourceError for a broken source and
// std::runtime_error for a file that cannot be read.
Audio Synthesise(const std::filesystem::path& source);

}  // namespace synth
