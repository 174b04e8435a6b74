/*
 * Ties each behaviour class of the shop floor to the string that content uses for it. The call has
 * to come before content using these names is loaded.
 */
#include "shop/ShopTypes.h"

#include "engine/core/Types.h"
#include "frontend/DelayToDisable.h"
#include "frontend/PopupInit.h"
#include "shop/BuyObject.h"
#include "shop/ChangeCoinPurse_Object.h"
#include "shop/CustomerBase.h"
#include "shop/CustomerManager.h"
#include "shop/CustomerObject.h"
#include "shop/DrawOrderObject.h"
#include "shop/GuideHand_Object.h"
#include "shop/RewardRecovery_Object.h"
#include "shop/Reward_Object.h"
#include "shop/StageClearUIController.h"
#include "shop/TapDecorations.h"

void RegisterShopTypes() {
    using engine::Types;
    // Each string repeats its class name but is a separate key: renaming a class must leave the
    // string alone, or existing content no longer finds it. A new behaviour that content names
    // needs its own line.
    Types::Register<CustomerManager>("CustomerManager");
    Types::Register<CustomerBase>("CustomerBase");
    Types::Register<CustomerObject>("CustomerObject");
    Types::Register<DrawOrderObject>("DrawOrderObject");
    Types::Register<BuyObject>("BuyObject");
    Types::Register<Reward_Object>("Reward_Object");
    Types::Register<RewardRecovery_Object>("RewardRecovery_Object");
    Types::Register<ChangeCoinPurse_Object>("ChangeCoinPurse_Object");
    Types::Register<Clock_Object>("Clock_Object");
    Types::Register<Tissue_Object>("Tissue_Object");
    Types::Register<Wiggle_Object>("Wiggle_Object");
    Types::Register<StageClearUIController>("StageClearUIController");
    // This class and the next come from the frontend headers, not the shop's.
    Types::Register<PopupInit>("PopupInit");
    Types::Register<DelayToDisable>("DelayToDisable");
    Types::Register<GuideHand_Object>("GuideHand_Object");
}
