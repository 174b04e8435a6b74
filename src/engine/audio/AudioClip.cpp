#include "engine/audio/AudioClip.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Runtime.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return Runtime::Current().audio().LoadClip(path);
}

AudioClip::AudioClip(std::string path, std::filesystem::path file, float length, bool decodable)
    : path_(std::move(path)),
      name_(std::filesystem::path(path_).filename().string()),
      file_(std::move(file)),
      length_(length),
      pending_(decodable) {}

Mix_Chunk* AudioClip::chunk() const {
    if (!pending_) return chunk_;
    pending_ = false;
    // The stream stays ours: the mixer leaks it when a file is too short to be a sound.
    SDL_RWops* stream = SDL_RWFromFile(file_.c_str(), "rb");
    chunk_ = stream ? Mixer().LoadWAV_RW(stream, 0) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!chunk_) spdlog::error("{}: not a sound: {}", file_.string(), SDL_GetError());
    return chunk_;
}

void AudioClip::Release() const {
    if (!chunk_) return;
    Mixer().FreeChunk(chunk_);
    chunk_ = nullptr;
    pending_ = true;
}

// Freeing a chunk also halts any channel still playing it.
AudioClip::~AudioClip() {
    if (chunk_) Mixer().FreeChunk(chunk_);
}

}  // namespace engine
