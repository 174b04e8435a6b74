#include "engine/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterAnimTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
}

}  // namespace engine
