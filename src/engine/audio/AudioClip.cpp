#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return Runtime::Current().audio().LoadClip(path);
}

AudioClip::AudioClip(std::string path, std::filesystem::path file, Mix_Chunk* chunk, float length)
    : path_(std::move(path)),
      name_(std::filesystem::path(path_).filename().string()),
      file_(std::move(file)),
      chunk_(chunk),
      length_(length) {}

// Freeing a chunk also halts any channel still playing it.
AudioClip::~AudioClip() { Mix_FreeChunk(chunk_); }

}  // namespace engine
