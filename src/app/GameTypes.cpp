#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "sound/SoundTypes.h"

void RegisterGameTypes() {
    RegisterFrameworkTypes();
    RegisterSoundTypes();
}
