/*
 * Turns play requests made on behalf of an owner id into SDL_mixer calls. LoadClip measures a
 * file, and that length later decides whether PlayMain sends the clip to the music stream or to a
 * channel. Start records every channel sound in voices_, indexed by mixer channel, and the later
 * stop, volume and query calls find an owner's sounds by searching those records. A record
 * outlives its sound, so code that needs to know what is audible asks the mixer too. ReleaseQuiet
 * supplies the clock that stamps each channel start, and it walks the same weak clip cache as
 * EndTunes.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"

namespace engine {

namespace {
constexpr int kFrequency = 44100;
// Closing waits for the device thread to sleep out two buffers; headless nobody listens, so
// a buffer of 1.5 ms keeps every headless run's shutdown (and every test's) quick. Windowed, 1024
// frames (23 ms) is safe against underruns and still quick enough for tap feedback.
constexpr int kHeadlessBufferFrames = 64;
constexpr int kWindowedBufferFrames = 1024;
}  // namespace

// Each failing step undoes the ones before it and returns with open_ still false, so the
// destructor has nothing left to close. mix_ can already be set at that point, so test open_, not
// mix_, to learn whether there is a device.
AudioSystem::AudioSystem(const RuntimeOptions& options) {
    // A normal-priority hint: SDL_AUDIODRIVER in the environment still wins.
    if (options.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("no sound: the audio driver could not start ({})", SDL_GetError());
        return;
    }
    try {
        mix_ = &Mixer();
    } catch (const std::exception& e) {
        spdlog::warn("no sound: {}", e.what());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // An OGG decoder that fails to load shows up as that clip's load error.
    mix_->Init(MIX_INIT_OGG);
    const int buffer = options.headless ? kHeadlessBufferFrames : kWindowedBufferFrames;
    if (mix_->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, buffer) != 0) {
        spdlog::warn("no sound: the audio device could not be opened ({})", SDL_GetError());
        mix_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix_->QuerySpec(&frequency_, &format_, &outputChannels_);
    // Sized by the count the mixer reports, not the count requested, so every index into voices_
    // is a real channel.
    voices_.resize(mix_->AllocateChannels(kChannels));
    open_ = true;
}

// The stream is freed first, while the device and the mixer library are still up; the rest closes
// in the reverse order of opening.
AudioSystem::~AudioSystem() {
    if (!open_) return;
    StopStream();
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& path) {
    // This adds an entry even if loading throws below. It then holds an expired pointer, which the
    // sweeps skip and the next load of that path fills.
    auto& cached = clips_[path];
    if (auto clip = cached.lock()) return clip;

    // A test's or a mod's WAV in an earlier root stands in for the build's Ogg Vorbis.
    const std::filesystem::path file = Resources::Current().FindAny(path, {".ogg", ".wav"});
    if (file.empty())
        throw ContentError(path, "no such sound: neither " + path + ".ogg nor " + path +
                                     ".wav is in the asset folders");

    float length = 0;
    if (open_) {
        // Opening it as a stream reads the headers only: the file is checked and measured
        // without decoding it.
        Mix_Music* probe = mix_->LoadMUS(file.c_str());
        if (!probe)
            throw ContentError(file.string(), std::string("not a sound: ") + SDL_GetError());
        // The mixer reports a negative duration when it cannot tell; that becomes 0, so such a
        // clip counts as short and is decoded whole instead of streamed.
        length = static_cast<float>(std::max(0.0, mix_->MusicDuration(probe)));
        mix_->FreeMusic(probe);
    }
    auto clip = std::make_shared<AudioClip>(path, file, length, open_);
    cached = clip;
    return clip;
}

// The clock is stored before the early return because Start stamps clips with it, while the sweep
// itself runs at most once a second. A clip last started at 12.0 is kept until at least 22.0.
void AudioSystem::ReleaseQuiet(double now) {
    now_ = now;
    if (!open_ || now - lastSweep_ < 1) return;
    lastSweep_ = now;
    for (const auto& [path, cached] : clips_) {
        const auto clip = cached.lock();
        if (!clip || !clip->decoded() || now - clip->lastStarted() < kQuietFor) continue;
        // Freeing a chunk halts the channels playing it, so a long or looping sound must be left
        // alone however long ago it started.
        if (!Sounding(clip.get())) clip->Release();
    }
}

bool AudioSystem::Sounding(const AudioClip* clip) const {
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
        if (voices_[ch].clip == clip && mix_->Playing(ch)) return true;
    return false;
}

void AudioSystem::EndTunes() {
    if (!open_) return;
    for (const auto& [path, cached] : clips_) {
        const auto clip = cached.lock();
        if (!clip || !clip->decoded() || !clip->streamed()) continue;
        for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
            if (voices_[ch].clip == clip.get() && voices_[ch].oneShot) {
                mix_->HaltChannel(ch);
                voices_[ch] = {};
            }
        if (!Sounding(clip.get())) clip->Release();
    }
}

int AudioSystem::MixVolume(float volume) {
    // With the mixer's maximum of 128, 0.5 gives 64, and 1.7 is clamped to 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Also finds a main sound that has already finished, as long as its record has not been
// overwritten.
int AudioSystem::MainChannelOf(std::uint64_t owner) const {
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
        if (voices_[ch].owner == owner && !voices_[ch].oneShot) return ch;
    return -1;
}

// Prefers an idle channel. If all are busy and hold a main sound started 5th and one-shots started
// 7th and 9th, the 7th is replaced.
int AudioSystem::ChannelForNewSound() {
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
        if (!mix_->Playing(ch)) return ch;
    auto firstStarted = [&](bool oneShotsOnly) {
        int best = -1;
        for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
            if (oneShotsOnly && !voices_[ch].oneShot) continue;
            if (best < 0 || voices_[ch].startOrder < voices_[best].startOrder) best = ch;
        }
        return best;
    };
    const int oneShot = firstStarted(true);
    return oneShot >= 0 ? oneShot : firstStarted(false);
}

// The record is written before playing and cleared again if playing fails, so a failed start
// leaves no owner on the channel.
void AudioSystem::Start(int channel, Voice voice, const AudioClip& clip, int loops, float volume) {
    voice.startOrder = nextStartOrder_++;
    voice.clip = &clip;
    voices_[channel] = voice;
    clip.MarkStarted(now_);
    // Volume first, so the first buffer is already at the right level.
    mix_->Volume(channel, MixVolume(volume * voice.scale));
    if (mix_->PlayChannel(channel, clip.chunk(), loops) < 0) {
        spdlog::warn("sound '{}' could not play: {}", clip.path(), SDL_GetError());
        voices_[channel] = {};
    }
}

void AudioSystem::HaltMainChannel(std::uint64_t owner) {
    if (const int channel = MainChannelOf(owner); channel >= 0) {
        mix_->HaltChannel(channel);
        voices_[channel] = {};
    }
}

void AudioSystem::StopStream() {
    if (!stream_.music) return;
    mix_->HaltMusic();
    mix_->FreeMusic(stream_.music);
    stream_ = {};
}

void AudioSystem::PlayStream(std::uint64_t owner, const AudioClip& clip, bool loop, float volume) {
    // The owner's previous main sound may be on a channel, and an owner has only one main sound at
    // a time.
    HaltMainChannel(owner);
    // Restarting the same file rewinds the open stream; anything else opens a new one.
    if (stream_.file != clip.file()) {
        StopStream();
        stream_.music = mix_->LoadMUS(clip.file().c_str());
        if (!stream_.music) {
            spdlog::warn("sound '{}' could not play: {}", clip.path(), SDL_GetError());
            return;
        }
        stream_.file = clip.file();
    }
    stream_.owner = owner;
    mix_->VolumeMusic(MixVolume(volume));
    // Music counts plays, so 1 means once; channels count extra repeats, so PlayMain passes 0 for
    // the same thing. For both, -1 loops forever.
    if (mix_->PlayMusic(stream_.music, loop ? -1 : 1) != 0) {
        spdlog::warn("sound '{}' could not play: {}", clip.path(), SDL_GetError());
        StopStream();
    }
}

void AudioSystem::PlayMain(std::uint64_t owner, const AudioClip& clip, bool loop, float volume) {
    if (!open_) return;
    if (clip.streamed()) {
        PlayStream(owner, clip, loop, volume);
        return;
    }
    // Decoding comes before anything is stopped, so a clip that cannot be decoded leaves the
    // owner's current main sound playing.
    if (!clip.chunk()) return;
    if (stream_.owner == owner) StopStream();
    int channel = MainChannelOf(owner);
    if (channel < 0) channel = ChannelForNewSound();
    Start(channel, {.owner = owner, .oneShot = false}, clip, loop ? -1 : 0, volume);
}

void AudioSystem::PlayOneShot(std::uint64_t owner, const AudioClip& clip, float volumeScale,
                              float volume) {
    // One-shots always use a channel, so even a clip long enough to stream is decoded whole here.
    if (!open_ || !clip.chunk()) return;
    Start(ChannelForNewSound(), {.owner = owner, .oneShot = true, .scale = volumeScale}, clip, 0,
          volume);
}

// Needs no open_ check for a nonzero owner: without a device voices_ is empty and the stream's
// owner is 0, so nothing matches. SetVolume and IsPlaying rely on the same.
void AudioSystem::Stop(std::uint64_t owner) {
    if (stream_.owner == owner) StopStream();
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
        if (voices_[ch].owner != owner) continue;
        mix_->HaltChannel(ch);
        voices_[ch] = {};
    }
}

void AudioSystem::SetVolume(std::uint64_t owner, float volume) {
    if (stream_.owner == owner) mix_->VolumeMusic(MixVolume(volume));
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
        if (voices_[ch].owner == owner) mix_->Volume(ch, MixVolume(volume * voices_[ch].scale));
}

bool AudioSystem::IsPlaying(std::uint64_t owner) const {
    if (stream_.owner == owner && mix_->PlayingMusic()) return true;
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
        if (voices_[ch].owner == owner && mix_->Playing(ch)) return true;
    return false;
}

void AudioSystem::SetPaused(bool paused) {
    if (!open_) return;
    if (paused)
        mix_->Pause(-1);
    else
        mix_->Resume(-1);
}

}  // namespace engine
