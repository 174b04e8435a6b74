/*
 * OnEnable relies on Awake having filled clipData, and stays silent when either the data or the
 * SoundManager is missing.
 */
#include "sound/PlayTriggerSound_OnEnable.h"

#include "data/AudioClipData.h"
#include "framework/TaviSingleton.h"
#include "sound/SoundManager.h"

void PlayTriggerSound_OnEnable::Awake() {
    clipData = engine::Ref<AudioClipData>(GetComponent<AudioClipData>());
}

void PlayTriggerSound_OnEnable::OnEnable() {
    if (!clipData) return;
    if (auto* sound = TaviSingleton::FindInstance<SoundManager>()) sound->PlaySound(clipData);
}
