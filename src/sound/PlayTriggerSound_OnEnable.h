#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AudioClipData;

// Plays its object's sound each time the object is shown.
class PlayTriggerSound_OnEnable : public engine::Behaviour {
public:
    // The AudioClipData beside this behaviour, taken at creation.
    engine::Ref<AudioClipData> clipData;

protected:
    void Awake() override;
    void OnEnable() override;
};
