#pragma once

#include "framework/SceneInstanceBase.h"

// The map's title and intro camera move. (The title itself arrives with the front end.)
class IntroSceneInstance : public SceneInstanceBase {
public:
    void SceneInstanceUpdate() override;
    void FixedSceneInstanceUpdate() override;
};
