/*
 * Calls the registration function of each game module in turn, so a new module's behaviours become
 * known to scene files once its function is added to this list; it must run before a scene that
 * names them is loaded.
 */
#include "app/GameTypes.h"

#include "ads/AdsTypes.h"
#include "data/DataTypes.h"
#include "effects/EffectTypes.h"
#include "framework/FrameworkTypes.h"
#include "frontend/CraftPopup.h"
#include "frontend/FrontendTypes.h"
#include "input/InputTypes.h"
#include "launcher/LauncherTypes.h"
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
    RegisterAdsTypes();
    RegisterMakingTypes();
    RegisterCraftPopupTypes();
    RegisterFrontendTypes();
    RegisterLauncherTypes();
}
