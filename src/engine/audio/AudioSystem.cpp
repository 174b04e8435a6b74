#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSystem::AudioSystem(const RuntimeOptions&) {}
AudioSystem::~AudioSystem() = default;

}  // namespace engine
