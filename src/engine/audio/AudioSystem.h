#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/RuntimeOptions.h"

namespace engine {

class AudioClip;
struct MixerLibrary;

// The sound device and its mixer channels. Every sound belongs to an owner (an AudioSource,
// by instance id): at most one main sound, restarted in place, plus any number of one-shots.
// A streamed clip's main sound plays on the mixer's one music stream: starting another
// takes the stream over from whoever had it.
// When SDL_mixer cannot be loaded or the device cannot be opened the game runs silently: one
// warning, and every play call does nothing. Headless runs use SDL's dummy driver unless
// SDL_AUDIODRIVER names another (the disk driver records what is played).
class AudioSystem {
public:
    // Unity's default count of voices that really sound at once.
    static constexpr int kChannels = 32;

    explicit AudioSystem(const RuntimeOptions& options);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool available() const { return open_; }
    // Holds every channel where it is (the game's window lost focus), or lets it go on.
    void SetPaused(bool paused);

    // See AudioClip::Load.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);

    // When every channel is busy, the one-shot that started first gives way (or, when all
    // play main sounds, the sound that started first).
    void PlayMain(std::uint64_t owner, const AudioClip& clip, bool loop, float volume);
    void PlayOneShot(std::uint64_t owner, const AudioClip& clip, float volumeScale, float volume);
    void Stop(std::uint64_t owner);
    // Applies at once to the owner's sounds, one-shots keeping their own scale.
    void SetVolume(std::uint64_t owner, float volume);
    bool IsPlaying(std::uint64_t owner) const;

    // Once a frame, with the run's unscaled time: an effect that has not started for
    // kQuietFor seconds and is not sounding gives its decoded sound back (a stage holds
    // a few dozen, doubled to the device's stereo).
    static constexpr double kQuietFor = 10;
    void ReleaseQuiet(double now);
    // A scene left: a tune played once (a one-shot of a clip long enough to stream) ends with
    // it and gives its decoded sound back, so it neither plays on under the next scene's
    // music nor holds megabytes there. Short effects ring out.
    void EndTunes();

    // 0..1 onto the mixer's 0..MIX_MAX_VOLUME, clamped.
    static int MixVolume(float volume);

private:
    struct Voice {
        std::uint64_t owner = 0;  // 0: nobody's
        bool oneShot = false;
        float scale = 1;
        std::uint64_t startOrder = 0;
        const AudioClip* clip = nullptr;  // compared, never followed: it may be gone
    };

    struct Stream {
        std::uint64_t owner = 0;  // 0: no stream
        std::filesystem::path file;
        Mix_Music* music = nullptr;
    };

    int MainChannelOf(std::uint64_t owner) const;
    void HaltMainChannel(std::uint64_t owner);
    void PlayStream(std::uint64_t owner, const AudioClip& clip, bool loop, float volume);
    void StopStream();
    int ChannelForNewSound();
    bool Sounding(const AudioClip* clip) const;
    void Start(int channel, Voice voice, const AudioClip& clip, int loops, float volume);

    bool open_ = false;
    const MixerLibrary* mix_ = nullptr;  // set once SDL_mixer is loaded
    int frequency_ = 0;
    int outputChannels_ = 0;
    Uint16 format_ = 0;
    std::vector<Voice> voices_;  // by mixer channel
    Stream stream_;
    std::uint64_t nextStartOrder_ = 1;
    double now_ = 0;
    double lastSweep_ = 0;
    std::unordered_map<std::string, std::weak_ptr<AudioClip>> clips_;
};

}  // namespace engine
