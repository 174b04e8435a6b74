#include "app/GameTypes.h"

#include "data/DataManager.h"
#include "engine/core/Types.h"
#include "framework/FrameworkTypes.h"
#include "frontend/StoreFinder.h"
#include "input/InputManager.h"
#include "objects/ObjectManager.h"
#include "shop/CustomerManager.h"
#include "sound/SoundTypes.h"

void RegisterGameTypes() {
    RegisterFrameworkTypes();
    RegisterSoundTypes();
    engine::Types::Register<DataManager>("DataManager");
    engine::Types::Register<ObjectManager>("ObjectManager");
    engine::Types::Register<InputManager>("InputManager");
    engine::Types::Register<CustomerManager>("CustomerManager");
    engine::Types::Register<StoreFinder>("StoreFinder");
}
