#pragma once

namespace engine {

// Makes the audio components nameable in content ("AudioSource"). Safe to call again.
void RegisterAudioTypes();

}  // namespace engine
