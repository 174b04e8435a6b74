#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "synth/Voice.h"

namespace synth {

// One voice of an effect, sounding once or as a run of notes.
struct EffectLayer {
    VoiceSpec voice;
    double at = 0;           // seconds from the effect's start
    std::vector<double> hz;  // one entry for an unpitched timbre (0)
    double step = 0;         // seconds between the notes of a run
    double glideTo = 0;      // Hz; 0: no glide
    double glideSeconds = 0;
    double gateSeconds = 0;  // attack + hold: the release is the layer's decay
    double volume = 1;
};

struct Effect {
    std::vector<EffectLayer> layers;
};

// Reads an effect recipe (the format is in assets/audio/README.md); `file` names it in
// errors. Throws SourceError.
Effect ParseEffect(std::string_view text, const std::string& file);

}  // namespace synth
