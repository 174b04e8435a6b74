/*
 * Enters the three classes in the engine's type registry, so call it before loading a scene that
 * names them.
 */
#include "ads/AdsTypes.h"

#include "ads/AdvertiseManager.h"
#include "ads/ParentalGate.h"
#include "ads/SoundSettings.h"
#include "engine/core/Types.h"

void RegisterAdsTypes() {
    engine::Types::Register<AdvertiseManager>("AdvertiseManager");
    engine::Types::Register<ParentalGate>("ParentalGate");
    engine::Types::Register<SoundSettings>("SoundSettings");
}
