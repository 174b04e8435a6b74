#include "app/GameTypes.h"

#include "data/DataTypes.h"
#include "effects/EffectTypes.h"
#include "engine/core/Types.h"
#include "framework/FrameworkTypes.h"
#include "frontend/CraftPopup.h"
#include "frontend/StoreFinder.h"
#include "input/InputTypes.h"
#include "making/MakingTypes.h"
#include "objects/ObjectTypes.h"
#include "shop/ShopTypes.h"
#include "sound/SoundTypes.h"

void RegisterGameTypes() {
    RegisterFrameworkTypes();
    RegisterDataTypes();
    RegisterSoundTypes();
    RegisterObjectTypes();
    RegisterInputTypes();
    RegisterEffectTypes();
    RegisterShopTypes();
    RegisterMakingTypes();
    RegisterCraftPopupTypes();
    engine::Types::Register<StoreFinder>("StoreFinder");
}
