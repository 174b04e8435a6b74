#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The setup popup's sound controls: music and effects volume in steps, and a mute. What the
// player sets is kept and applied to the scene's sound manager at once.
class SoundSettings : public engine::Behaviour {
public:
    static constexpr int kStep = 20;  // percent

    // Bars scaled in x to the volume; the mute mark shown while muted.
    engine::Ref<engine::Transform> musicBar, effectsBar;
    engine::Ref<engine::GameObject> muteMark;

    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void ToggleMute();

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void OnEnable() override { Refresh(); }

private:
    void Apply();
    void Refresh();
};
