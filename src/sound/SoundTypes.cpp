/*
 * Registers the sound behaviours under text names equal to their class names; scene data depends
 * on the spelling used here.
 */
#include "sound/SoundTypes.h"

#include "data/AudioClipData.h"
#include "engine/core/Types.h"
#include "sound/PlayTriggerSound_OnEnable.h"
#include "sound/SoundManager.h"

void RegisterSoundTypes() {
    engine::Types::Register<SoundManager>("SoundManager");
    engine::Types::Register<AudioClipData>("AudioClipData");
    engine::Types::Register<PlayTriggerSound_OnEnable>("PlayTriggerSound_OnEnable");
}
