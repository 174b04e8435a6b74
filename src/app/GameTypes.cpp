#include "app/GameTypes.h"

#include "effects/EffectTypes.h"
#include "framework/FrameworkTypes.h"

void RegisterGameTypes() {
    RegisterFrameworkTypes();
    RegisterEffectTypes();
}
