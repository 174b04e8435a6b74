#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

enum class Timbre { Sine, Triangle, Square, Saw, Noise, Pluck, Bell, Marimba, Kick, Shaker };

std::optional<Timbre> TimbreNamed(std::string_view name);
// "sine, triangle, ...", for error messages.
std::string KnownTimbres();
// Kick, shaker and noise sound the same whatever the note.
bool IsPitched(Timbre timbre);
// A plucked string's pitch is its length: it cannot glide or waver.
bool CanBend(Timbre timbre);

// Attack (a soft rise), decay to the sustain level, and release after the note's written
// length, all in seconds; sustain is 0..1.
struct Envelope {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.8;
    double release = 0.1;
};

struct VoiceSpec {
    Timbre timbre = Timbre::Sine;
    Envelope envelope;
    double lowpass = 0;       // Hz; 0 leaves the sound as it is
    double highpass = 0;      // Hz; 0 leaves the sound as it is
    double vibratoRate = 0;   // Hz
    double vibratoCents = 0;  // depth either side of the note
};

// What a timbre sounds like when nothing is said: its envelope and its softening filters.
VoiceSpec DefaultVoice(Timbre timbre);

// The pitch of one note: `hz`, or a glide from `hz` to `glideTo` over `glideSeconds`.
struct Tone {
    double hz = 0;
    double glideTo = 0;
    double glideSeconds = 0;
};

// One note, mono, at full scale before any volume: it lasts `gateSeconds` plus the release,
// starts and ends at silence, and depends on nothing but its arguments.
std::vector<float> RenderVoice(const VoiceSpec& voice, const Tone& tone, double gateSeconds,
                               std::uint64_t seed);

// A reproducible stream of numbers for noise (splitmix64).
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // Uniform in [-1, 1).
    double Bipolar() { return static_cast<double>(Next() >> 11) * 0x1p-52 - 1.0; }

private:
    std::uint64_t state_;
};

}  // namespace synth
