#pragma once

#include "engine/core/Ref.h"
#include "framework/SceneInstanceBase.h"

namespace engine {
class Animator;
}
class UIControllerBase;

// The map's title: the title music, the title controller opened in its intro state, the
// camera high above the map; the start button flies the camera down, then the map plays.
class IntroSceneInstance : public SceneInstanceBase {
public:
    engine::Ref<UIControllerBase> uiController;
    engine::Ref<engine::Animator> cameraAnimator;

    void Init() override;
    void SceneInstanceUpdate() override;
    void FixedSceneInstanceUpdate() override;
    void OnGameStart();

private:
    engine::Routine Coroutine_WaitForCameraAnim();
};
