#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound file. Loading checks the file and reads its length; a short clip (an effect) is
// decoded whole into the mixer's format on first use, at about 10 MB per minute of stereo
// sound, and any number of its plays overlap. A long clip played as a source's main sound
// (music) is streamed from the file instead, one music stream at a time.
class AudioClip {
public:
    // Clips at least this long stream when played as a main sound.
    static constexpr float kStreamedFrom = 10;

    // "audio/title" loads audio/title.ogg, or else audio/title.wav, from the asset roots.
    // Shared while in use. Throws ContentError naming the file when it is missing or cannot
    // be read as a sound. Without an audio device a clip holds no sound and its length is 0.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    // `decodable`: whether an audio device is open to decode for.
    AudioClip(std::string path, std::filesystem::path file, float length, bool decodable);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    // The last part of the path ("title"), as the editor names clips.
    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    float length() const { return length_; }
    bool streamed() const { return length_ >= kStreamedFrom; }
    // The whole sound, decoded on the first call; null when the runtime has no audio device
    // or the file no longer decodes (logged once).
    Mix_Chunk* chunk() const;
    // False until chunk() has decoded the sound (or found it broken), and again once released.
    bool decoded() const { return !pending_; }
    // Gives the decoded sound back; the next chunk() decodes it again. A broken file stays
    // found broken.
    void Release() const;
    // When it last started playing, in the audio system's clock.
    double lastStarted() const { return lastStarted_; }
    void MarkStarted(double now) const { lastStarted_ = now; }

private:
    std::string path_, name_;
    std::filesystem::path file_;
    float length_;
    // Decoding on first use is how the clip comes to be, not a change: chunk() stays const.
    mutable bool pending_;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable double lastStarted_ = 0;
};

}  // namespace engine
