/*
 * Turns one note into mono samples: an oscillator or a plucked string fills a buffer, filters
 * soften it, and the envelope shapes it last. RenderVoice drives the whole path, passing one
 * running cycle count, the time and a seeded noise stream to Oscillate sample by sample, or
 * handing the buffer to Pluck, which fills it in one go. Filter state and noise state are created
 * afresh for each call, so equal arguments give equal samples. The remaining functions look
 * timbres up by name and supply the starting settings for each.
 */
#include "synth/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

struct TimbreName {
    Timbre timbre;
    std::string_view name;
};
// The count is written out, so a new timbre needs a larger number here as well as a row. Row order
// is the order KnownTimbres lists.
constexpr std::array<TimbreName, 10> kTimbres{{
    {Timbre::Sine, "sine"},
    {Timbre::Triangle, "triangle"},
    {Timbre::Square, "square"},
    {Timbre::Saw, "saw"},
    {Timbre::Noise, "noise"},
    {Timbre::Pluck, "pluck"},
    {Timbre::Bell, "bell"},
    {Timbre::Marimba, "marimba"},
    {Timbre::Kick, "kick"},
    {Timbre::Shaker, "shaker"},
}};

// Falls from 1 at x = 0 to exactly 0 at x = 1, quickly at first, as struck things fade.
double Fall(double x) {
    constexpr double k = 4;
    static const double floor = std::exp(-k);
    return (std::exp(-k * x) - floor) / (1 - floor);
}

// The level while the note is held: a half cosine from 0 to 1, then Fall from 1 to the sustain
// level. A stage of zero length is skipped by its comparison, so neither division meets a zero.
double HeldLevel(const Envelope& e, double t) {
    if (t < e.attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / e.attack);
    t -= e.attack;
    if (t < e.decay) return e.sustain + (1 - e.sustain) * Fall(t / e.decay);
    return e.sustain;
}

// Release scales the level reached at the gate, not full level, so there is no jump: with a 0.01 s
// attack and a 0.005 s gate it fades from 0.5. The release must be above zero, which RenderVoice
// ensures.
double Level(const Envelope& e, double t, double gate) {
    if (t < gate) return HeldLevel(e, t);
    const double r = (t - gate) / e.release;
    return r >= 1 ? 0 : HeldLevel(e, gate) * Fall(r);
}

// A two-pole filter (Robert Bristow-Johnson's cookbook), Butterworth-flat.
class Biquad {
public:
    enum class Kind { LowPass, HighPass };
    Biquad(Kind kind, double hz) {
        // The cutoff is held to 19845 Hz, below half the sample rate, where the formulas stop
        // making sense.
        const double w = kTau * std::min(hz, 0.45 * kSampleRate) / kSampleRate;
        const double alpha = std::sin(w) / (2 * std::numbers::sqrt2 / 2);
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        if (kind == Kind::LowPass) {
            b0_ = b2_ = (1 - c) / 2 / a0;
            b1_ = (1 - c) / a0;
        } else {
            b0_ = b2_ = (1 + c) / 2 / a0;
            b1_ = -(1 + c) / a0;
        }
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
    }
    // Filters in place. The last two inputs and outputs stay in the object, so a second signal
    // needs a new Biquad to start from silence.
    void Run(std::vector<double>& s) {
        for (double& x : s) {
            const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
            x2_ = x1_;
            x1_ = x;
            y2_ = y1_;
            y1_ = y;
            x = y;
        }
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The step of a band-limited edge (PolyBLEP), so square and saw do not alias into hiss.
double EdgeStep(double phase, double increment) {
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const double t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

// A plucked string (Karplus-Strong): a burst of softened noise circulating in a delay line
// one period long, losing its brightness a little on every pass.
void Pluck(std::vector<double>& s, double hz, Noise& noise) {
    const double period = kSampleRate / hz;
    const double delay = period - 0.5;  // the averaging below delays half a sample more
    // The two extra samples keep the first look back inside the buffer: at 441 Hz the period is
    // 100, the burst is 102 samples, and sample 102 reads around positions 2.5 and 1.5. A note
    // shorter than the burst is all burst.
    const size_t excitation = std::min(s.size(), static_cast<size_t>(std::ceil(period)) + 2);
    for (size_t n = 0; n < excitation; ++n) s[n] = noise.Bipolar();
    for (int pass = 0; pass < 2; ++pass)
        for (size_t n = 1; n + 1 < excitation; ++n) s[n] = (s[n - 1] + 2 * s[n] + s[n + 1]) / 4;
    // Averaging neighbours does not weaken a constant offset, so one left in the burst would
    // circulate and fade only through the loss factor.
    double mean = 0;
    for (size_t n = 0; n < excitation; ++n) mean += s[n] / static_cast<double>(excitation);
    for (size_t n = 0; n < excitation; ++n) s[n] -= mean;
    // About 60 dB quieter after two seconds.
    const double loss = std::pow(10.0, -3 * period / (kSampleRate * 2.0));
    // Reads between samples in a straight line, so periods that are not whole numbers stay in
    // tune.
    auto at = [&](double position) {
        const auto i = static_cast<size_t>(position);
        const double frac = position - static_cast<double>(i);
        return s[i] * (1 - frac) + s[i + 1] * frac;
    };
    for (size_t n = excitation; n < s.size(); ++n) {
        const double back = static_cast<double>(n) - delay;
        s[n] = loss * 0.5 * (at(back) + at(back - 1));
    }
}

// Takes cycles since the note began, not just the phase, because partials at 3.5 or 3.93 times the
// note would jump if their count restarted every cycle.
double Oscillate(Timbre timbre, double cycles, double increment, double t, Noise& noise) {
    const double phase = cycles - std::floor(cycles);
    switch (timbre) {
        case Timbre::Sine:
            return std::sin(kTau * cycles);
        case Timbre::Triangle: {
            const double p = std::fmod(phase + 0.75, 1.0);  // starts at 0, rising
            return 4 * std::abs(p - 0.5) - 1;
        }
        case Timbre::Square: {
            double s = phase < 0.5 ? 1 : -1;
            s += EdgeStep(phase, increment);
            // The falling edge lies half a cycle away, so the phase is shifted by 0.5 and the
            // correction is subtracted.
            s -= EdgeStep(std::fmod(phase + 0.5, 1.0), increment);
            return s;
        }
        case Timbre::Saw:
            return 2 * phase - 1 - EdgeStep(phase, increment);
        case Timbre::Noise:
            return noise.Bipolar();
        case Timbre::Bell: {
            // Two-operator FM at an inharmonic ratio; the brightness fades faster than the tone.
            const double index = 0.25 + 1.2 * std::exp(-t / 0.2);
            const double fm = std::sin(kTau * cycles + index * std::sin(kTau * 3.5 * cycles));
            return 0.75 * fm + 0.25 * std::sin(kTau * cycles);
        }
        case Timbre::Marimba: {
            // A wooden bar's overtones (about 4 and 10 times the note) die out almost at once;
            // on high notes the upper one would only whistle, so it is left out.
            double s = std::sin(kTau * cycles) +
                       0.25 * std::exp(-t / 0.05) * std::sin(kTau * 3.93 * cycles);
            // The limit falls at a note of about 1198 Hz, where the overtone reaches a quarter of
            // the sample rate.
            if (9.2 * increment < 0.25)
                s += 0.08 * std::exp(-t / 0.015) * std::sin(kTau * 9.2 * cycles);
            return s;
        }
        case Timbre::Kick:
            return std::sin(kTau * cycles) * std::exp(-t / 0.15);
        case Timbre::Shaker: {
            const double rise = 0.004;
            const double shape = t < rise ? t / rise : std::exp(-(t - rise) / 0.03);
            // Filtered down to its top octave the noise keeps little of its power: make up.
            return 3 * noise.Bipolar() * shape;
        }
        // RenderVoice sends this timbre to Pluck instead, so the case only completes the switch.
        case Timbre::Pluck:
            break;
    }
    return 0;
}

}  // namespace

// The match is exact, case included: "Sine" gives nullopt.
std::optional<Timbre> TimbreNamed(std::string_view name) {
    for (const auto& t : kTimbres)
        if (t.name == name) return t.timbre;
    return std::nullopt;
}

std::string KnownTimbres() {
    std::string names;
    for (const auto& t : kTimbres) names += (names.empty() ? "" : ", ") + std::string(t.name);
    return names;
}

bool IsPitched(Timbre timbre) {
    return timbre != Timbre::Noise && timbre != Timbre::Kick && timbre != Timbre::Shaker;
}

bool CanBend(Timbre timbre) { return IsPitched(timbre) && timbre != Timbre::Pluck; }

// Envelope values run attack, decay, sustain, release. A sustain of 0 marks sounds that die away
// by themselves, and RenderVoice ends those once the decay is over.
VoiceSpec DefaultVoice(Timbre timbre) {
    VoiceSpec v;
    v.timbre = timbre;
    switch (timbre) {
        case Timbre::Sine:
            v.envelope = {0.01, 0.2, 0.8, 0.12};
            break;
        case Timbre::Triangle:
            v.envelope = {0.01, 0.2, 0.7, 0.12};
            break;
        case Timbre::Square:
            v.envelope = {0.01, 0.2, 0.6, 0.1};
            v.lowpass = 2500;
            break;
        case Timbre::Saw:
            v.envelope = {0.01, 0.2, 0.6, 0.1};
            v.lowpass = 2000;
            break;
        case Timbre::Noise:
            v.envelope = {0.005, 0.1, 0, 0.05};
            break;
        case Timbre::Pluck:
            v.envelope = {0.002, 0.5, 0.9, 0.2};
            v.lowpass = 5000;
            break;
        case Timbre::Bell:
            v.envelope = {0.002, 1.5, 0, 1.0};
            v.lowpass = 6000;
            break;
        case Timbre::Marimba:
            v.envelope = {0.002, 0.6, 0, 0.3};
            break;
        case Timbre::Kick:
            v.envelope = {0.002, 0.3, 0, 0.1};
            break;
        case Timbre::Shaker:
            v.envelope = {0.003, 0.08, 0, 0.03};
            v.highpass = 5000;
            v.lowpass = 11000;
            break;
    }
    return v;
}

std::vector<float> RenderVoice(const VoiceSpec& voice, const Tone& tone, double gateSeconds,
                               std::uint64_t seed) {
    Envelope e = voice.envelope;
    // A zero attack would start at full level with a click, and a zero release would divide zero
    // by zero in Level.
    e.attack = std::max(e.attack, 0.001);
    e.decay = std::max(e.decay, 0.001);
    e.release = std::max(e.release, 0.005);
    double seconds = gateSeconds + e.release;
    // With no sustain, nothing is heard after the decay: a default marimba held for 2 s takes
    // 0.602 s, not 2.3 s.
    if (e.sustain <= 0) seconds = std::min(seconds, e.attack + e.decay);
    const auto frames = static_cast<size_t>(std::ceil(seconds * kSampleRate));

    std::vector<double> s(frames);
    Noise noise(seed);
    if (voice.timbre == Timbre::Pluck) {
        Pluck(s, tone.hz, noise);
    } else {
        double cycles = 0;
        for (size_t n = 0; n < frames; ++n) {
            const double t = static_cast<double>(n) / kSampleRate;
            double hz = tone.hz;
            // The kick sets its own pitch, dropping from 140 Hz towards 45 Hz and passing about 80
            // Hz after 40 ms.
            if (voice.timbre == Timbre::Kick) hz = 45 + 95 * std::exp(-t / 0.04);
            // The glide moves by equal ratios, as the ear hears pitch: from 440 to 880 Hz the
            // midpoint is about 622 Hz. Afterwards the exponent stays at 1 and holds the target.
            if (tone.glideTo > 0 && tone.glideSeconds > 0)
                hz *= std::pow(tone.glideTo / tone.hz, std::min(t / tone.glideSeconds, 1.0));
            if (voice.vibratoCents > 0) {
                // The waver grows in over the first third of a second, as a singer's does.
                const double depth = voice.vibratoCents * std::min(t / 0.3, 1.0);
                // There are 1200 cents to an octave, so a full depth of 50 cents lifts 440 Hz to
                // about 453 Hz at the peak.
                hz *= std::exp2(depth / 1200 * std::sin(kTau * voice.vibratoRate * t));
            }
            const double increment = hz / kSampleRate;
            s[n] = Oscillate(voice.timbre, cycles, increment, t, noise);
            // Adding up increments keeps the wave continuous while the pitch moves; multiplying
            // the current pitch by the time would make the phase leap.
            cycles += increment;
        }
    }
    if (voice.lowpass > 0) {
        // Two in a row: a steeper slope takes the sparkle off without dulling the note.
        Biquad(Biquad::Kind::LowPass, voice.lowpass).Run(s);
        Biquad(Biquad::Kind::LowPass, voice.lowpass).Run(s);
    }
    if (voice.highpass > 0) Biquad(Biquad::Kind::HighPass, voice.highpass).Run(s);

    std::vector<float> out(frames);
    // The envelope comes after the filters, so their ringing is faded out too and the note still
    // ends at silence.
    for (size_t n = 0; n < frames; ++n)
        out[n] =
            static_cast<float>(s[n] * Level(e, static_cast<double>(n) / kSampleRate, gateSeconds));
    return out;
}

// The state moves by a fixed odd step and wraps at 64 bits by design; the mixing works on a copy,
// so the sequence depends only on the seed.
std::uint64_t Noise::Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace synth
