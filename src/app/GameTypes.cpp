#include "app/GameTypes.h"

#include "ads/AdsTypes.h"
#include "data/DataTypes.h"
#include "effects/EffectTypes.h"
#include "engine/core/Types.h"
#include "framework/FrameworkTypes.h"
#include "frontend/CraftPopup.h"
#include "frontend/FrontendTypes.h"
#include "input/InputTypes.h"
#include "making/MakingTypes.h"
#include "objects/ObjectTypes.h"
#include "shop/CustomerManager.h"
#include "sound/SoundTypes.h"

void RegisterGameTypes() {
    RegisterFrameworkTypes();
    RegisterDataTypes();
    RegisterSoundTypes();
    RegisterObjectTypes();
    RegisterInputTypes();
    RegisterEffectTypes();
    RegisterAdsTypes();
    RegisterMakingTypes();
    RegisterCraftPopupTypes();
    engine::Types::Register<CustomerManager>("CustomerManager");
    RegisterFrontendTypes();
}
