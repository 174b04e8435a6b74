#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"

void RegisterGameTypes() { RegisterFrameworkTypes(); }
