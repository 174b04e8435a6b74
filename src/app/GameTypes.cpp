#include "app/GameTypes.h"

#include "data/DataTypes.h"
#include "framework/FrameworkTypes.h"

void RegisterGameTypes() {
    RegisterFrameworkTypes();
    RegisterDataTypes();
}
