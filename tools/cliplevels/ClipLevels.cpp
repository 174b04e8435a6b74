/*
 * Finds the game's sound clips, decodes them through SDL_mixer and measures how loud they are.
 * FindClips turns asset roots into a sorted list with one file per clip name. A ClipDecoder keeps
 * SDL audio and the mixer open for its lifetime, so Decode needs a live one, and Measure works on
 * plain samples from Decode or from elsewhere.
 */
#include "cliplevels/ClipLevels.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace cliplevels {

namespace {

// The order AudioSystem::LoadClip tries them in.
constexpr const char* kExtensions[] = {".ogg", ".wav"};

// Full scale is 32768, so 32768 gives 0 dBFS and 16384 gives about -6.02. Zero has no logarithm
// and is mapped to minus infinity here.
double Dbfs(double level) {
    return level > 0 ? 20 * std::log10(level / 32768.0) : -std::numeric_limits<double>::infinity();
}

}  // namespace

std::vector<ClipFile> FindClips(const std::vector<std::filesystem::path>& roots) {
    std::set<std::string> names;
    for (const auto& root : roots) {
        const auto audio = root / "audio";
        std::error_code error;
        if (!std::filesystem::is_directory(audio, error)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(audio)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".ogg" && extension != ".wav")) continue;
            auto name = entry.path().lexically_relative(audio);
            // Dropping the extension lets "door.ogg" and "door.wav" collapse into one entry,
            // "door", in the set.
            name.replace_extension();
            names.insert(name.generic_string());
        }
    }
    std::vector<ClipFile> clips;
    for (const auto& name : names) {
        for (const char* extension : kExtensions) {
            const auto found = std::find_if(roots.begin(), roots.end(), [&](const auto& root) {
                return std::filesystem::is_regular_file(root / "audio" / (name + extension));
            });
            if (found == roots.end()) continue;
            clips.push_back({name, *found / "audio" / (name + extension)});
            break;
        }
    }
    return clips;
}

ClipDecoder::ClipDecoder() {
    // Decoding needs an open mixer but nothing to hear it.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("no audio: ") + SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024) != 0) {
        // Copied first because the shutdown calls below may replace the mixer's error text. The
        // destructor does not run when a constructor throws, so the shutdown is done by hand.
        const std::string why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("the mixer cannot start: " + why);
    }
}

ClipDecoder::~ClipDecoder() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::int16_t> ClipDecoder::Decode(const std::filesystem::path& file) const {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) throw std::runtime_error(file.string() + ": not a sound: " + Mix_GetError());
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // alen counts bytes, so it is divided by the sample size. The samples are copied out before
    // the chunk that owns them is freed.
    std::vector<std::int16_t> out(samples, samples + chunk->alen / sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return out;
}

Levels Measure(std::span<const std::int16_t> stereo) {
    Levels levels;
    // The span counts both channels: 88200 values / 2 / 44100 is one second.
    levels.seconds =
        static_cast<double>(stereo.size()) / ClipDecoder::kChannels / ClipDecoder::kRate;
    double sum = 0;
    for (const std::int16_t s : stereo) {
        sum += static_cast<double>(s) * s;
        // Widened to int first, since -32768 has no positive counterpart in 16 bits.
        levels.peak = std::max(levels.peak, std::abs(static_cast<int>(s)));
    }
    levels.rmsDbfs = Dbfs(stereo.empty() ? 0 : std::sqrt(sum / static_cast<double>(stereo.size())));
    levels.peakDbfs = Dbfs(levels.peak);
    return levels;
}

}  // namespace cliplevels
