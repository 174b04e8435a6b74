/*
 * Ties AudioSource to its content name in the type registry.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Types.h"

namespace engine {

void RegisterAudioTypes() { Types::Register<AudioSource>("AudioSource"); }

}  // namespace engine
