#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "synth/Voice.h"

namespace synth {

struct Instrument {
    std::string name;
    VoiceSpec voice;
    double volume = 0.5;
    double pan = 0;   // -1 left .. 1 right
    double echo = 0;  // how much of it goes to the echo
};

// One sounding note; a chord is several at the same beat. Beats are quarter notes.
struct SongNote {
    size_t instrument = 0;
    double beat = 0;
    double beats = 0;  // its written length
    double hz = 0;     // 0 for an unpitched hit
    double velocity = 1;
};

struct Song {
    double tempo = 0;  // beats a minute
    int meter = 4;     // beats a bar
    // A looping song's last notes ring on into its start; one played once rings out.
    bool loop = true;
    double echoBeats = 0;  // 0: no echo
    double echoFeedback = 0;
    std::vector<Instrument> instruments;
    std::vector<SongNote> notes;  // in the order they were written
    double beats = 0;             // the length of what is played
};

// Reads a song (the format is in assets/audio/README.md); `file` names it in errors.
// Throws SourceError.
Song ParseSong(std::string_view text, const std::string& file);

}  // namespace synth
