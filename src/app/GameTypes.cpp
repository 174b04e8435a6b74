#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "input/InputTypes.h"
#include "objects/ObjectTypes.h"

void RegisterGameTypes() {
    RegisterFrameworkTypes();
    RegisterObjectTypes();
    RegisterInputTypes();
}
