#include "engine/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterAnimTypes();
    RegisterAudioTypes();
}

}  // namespace engine
