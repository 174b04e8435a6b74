#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound decoded whole into memory, in the mixer's output format. Effects and music alike
// are clips: any number can play at once, at about 10 MB per minute of stereo sound.
class AudioClip {
public:
    // "audio/title" loads audio/title.ogg, or else audio/title.wav, from the asset roots.
    // Shared while in use. Throws ContentError naming the file when it is missing or cannot
    // be decoded. Without an audio device a clip holds no sound and its length is 0.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    AudioClip(std::string path, std::filesystem::path file, Mix_Chunk* chunk, float length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    // The last part of the path ("title"), as the editor names clips.
    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    float length() const { return length_; }
    // The decoded sound; null when the runtime has no audio device.
    Mix_Chunk* chunk() const { return chunk_; }

private:
    std::string path_, name_;
    std::filesystem::path file_;
    Mix_Chunk* chunk_;
    float length_;
};

}  // namespace engine
