/*
 * Renders songs and effects to sound. Synthesise reads the source and picks the parser and
 * renderer by its extension. Each note becomes a voice that is mixed at its own start into buses
 * of doubles, which grow to hold whatever rings past the end. A song also gets panning, an echo
 * and either a folded or a faded tail; an effect is one mono bus. Normalise comes last, since the
 * level is known only once everything is mixed.
 */
#include "synth/Render.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "synth/SourceError.h"

namespace synth {

namespace {

size_t Frames(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// The bus grows with zeros when the voice runs past its end, so tails are kept.
void AddAt(std::vector<double>& bus, size_t start, const std::vector<float>& voice, double gain) {
    if (bus.size() < start + voice.size()) bus.resize(start + voice.size());
    for (size_t n = 0; n < voice.size(); ++n) bus[start + n] += gain * voice[n];
}

// A ping-pong echo: the first repeat on the left, the next on the right, each a little
// darker than the one before.
void Echo(const std::vector<double>& send, size_t delay, double feedback, std::vector<double>& left,
          std::vector<double>& right) {
    // Counts the round trips until the echo is 60 dB down: feedback 0.5 gives 9.97, so 10, and a
    // trip takes two delays, left and right. Zero feedback has no logarithm to use and needs one
    // trip.
    const double repeats = feedback > 0 ? std::ceil(std::log(0.001) / std::log(feedback)) : 1;
    const size_t total = send.size() + delay * static_cast<size_t>(2 * repeats);
    left.resize(std::max(left.size(), total));
    right.resize(std::max(right.size(), total));
    std::vector<double> toLeft(delay), toRight(delay);
    double dark = 0;
    // Both delay lines are rings read before they are written, so a value comes out one delay
    // later. The send reaches the left after one delay and the right after two; then it returns to
    // the left, low-passed and scaled by the feedback. The delay must be at least 1 for the
    // modulo.
    for (size_t n = 0, i = 0; n < total; ++n, i = (i + 1) % delay) {
        const double a = toLeft[i], b = toRight[i];
        dark += 0.35 * (b - dark);
        toLeft[i] = (n < send.size() ? send[n] : 0) + feedback * dark;
        toRight[i] = a;
        left[n] += a;
        right[n] += b;
    }
}

// Depends only on a note's place, so rendering the same source again uses the same seeds.
std::uint64_t Seed(size_t a, size_t b = 0) { return 0x5eed0000ULL + a * 1000003ULL + b; }

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

Audio RenderSong(const Song& song) {
    const double secondsPerBeat = 60.0 / song.tempo;
    const size_t length = Frames(song.beats * secondsPerBeat);
    std::vector<double> left(length), right(length), send(length);
    for (size_t i = 0; i < song.notes.size(); ++i) {
        const SongNote& note = song.notes[i];
        const Instrument& in = song.instruments[note.instrument];
        const auto voice =
            RenderVoice(in.voice, Tone{note.hz}, note.beats * secondsPerBeat, Seed(i));
        const size_t start = Frames(note.beat * secondsPerBeat);
        const double gain = in.volume * note.velocity;
        // Pan -1 gives angle 0, all left; the centre gives 0.707 on both sides, whose squares add
        // up to 1.
        const double angle = (in.pan + 1) * std::numbers::pi / 4;  // equal loudness across
        AddAt(left, start, voice, gain * std::cos(angle));
        AddAt(right, start, voice, gain * std::sin(angle));
        if (in.echo > 0) AddAt(send, start, voice, gain * in.echo);
    }
    if (song.echoBeats > 0)
        Echo(send, std::max<size_t>(1, Frames(song.echoBeats * secondsPerBeat)), song.echoFeedback,
             left, right);
    const size_t frames = std::max(left.size(), right.size());
    left.resize(frames);
    right.resize(frames);

    size_t kept = frames;
    if (song.loop) {
        // Whatever rings past the end sounds again at the start, as it does when the mixer
        // plays the clip round: the seam is as smooth as any other moment.
        for (size_t n = length; n < frames; ++n) {
            // The remainder handles tails longer than the song: with a length of 100, frame 250
            // lands on 50.
            left[n % length] += left[n];
            right[n % length] += right[n];
        }
        kept = length;
    } else {
        // Rung out once 60 dB down.
        double peak = 0;
        for (size_t n = 0; n < frames; ++n)
            peak = std::max({peak, std::abs(left[n]), std::abs(right[n])});
        const double quiet = peak * 1e-3;
        // The written length is kept whole, even when it ends in a rest.
        while (kept > length && std::abs(left[kept - 1]) < quiet &&
               std::abs(right[kept - 1]) < quiet)
            --kept;
        const size_t fade = std::min(kept, Frames(0.05));
        for (size_t k = 0; k < fade; ++k) {
            // k counts back from the end, so the gain is 0 at the last frame and nears 1 at the
            // start of the fade.
            const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(k) / fade);
            left[kept - 1 - k] *= g;
            right[kept - 1 - k] *= g;
        }
    }
    Audio audio{2, std::vector<float>(2 * kept)};
    for (size_t n = 0; n < kept; ++n) {
        audio.samples[2 * n] = static_cast<float>(left[n]);
        audio.samples[2 * n + 1] = static_cast<float>(right[n]);
    }
    Normalise(audio, kMusicRmsDbfs, kCeilingDbfs);
    return audio;
}

Audio RenderEffect(const Effect& effect) {
    std::vector<double> bus;
    for (size_t l = 0; l < effect.layers.size(); ++l) {
        const EffectLayer& layer = effect.layers[l];
        for (size_t k = 0; k < layer.hz.size(); ++k) {
            const Tone tone{layer.hz[k], layer.glideTo, layer.glideSeconds};
            const auto voice = RenderVoice(layer.voice, tone, layer.gateSeconds, Seed(l, k));
            AddAt(bus, Frames(layer.at + static_cast<double>(k) * layer.step), voice, layer.volume);
        }
    }
    Audio audio{1, std::vector<float>(bus.begin(), bus.end())};
    Normalise(audio, kEffectRmsDbfs, kCeilingDbfs);
    return audio;
}

Audio Synthesise(const std::filesystem::path& source) {
    const std::string text = ReadText(source);
    const std::string name = source.string();
    if (source.extension() == ".song") return RenderSong(ParseSong(text, name));
    if (source.extension() == ".sfx") return RenderEffect(ParseEffect(text, name));
    throw std::runtime_error(source.string() +
                             ": not a sound source: a song ends in .song, an effect in .sfx");
}

}  // namespace synth
