#pragma once

#include "engine/core/Behaviour.h"

// A phase of a scene (playing, intro, cut scene, stage clear). Init runs once right after the
// phase is attached; End right before another phase replaces it.
class SceneInstanceBase : public engine::Behaviour {
public:
    virtual void Init() {}
    virtual void SceneInstanceUpdate() {}
    virtual void FixedSceneInstanceUpdate() {}
    virtual void End() {}
};
