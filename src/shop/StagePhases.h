#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/SceneInstanceBase.h"
#include "objects/UIControllerBase.h"

// The play phase of the stages and of the open map: it drives the customer, input and object
// managers and starts the scene's music.
class PlaySceneInstance : public SceneInstanceBase {
public:
    void Init() override;
    void SceneInstanceUpdate() override;
    void FixedSceneInstanceUpdate() override;

private:
    void StartBGM();
};

// The map's zoom into a chosen store: its screen controller shows the intro overlay, and only
// the objects are driven.
class CutSceneInstance : public SceneInstanceBase {
public:
    engine::Ref<UIControllerBase> uiController;

    void Init() override;
    void SceneInstanceUpdate() override;
    void FixedSceneInstanceUpdate() override;
};

// After the last customer: the customers cheer in the popup, the clear is recorded, and a
// touch leaves for the map. Customers and input are no longer driven.
class StageClearInstance : public SceneInstanceBase {
public:
    static constexpr float kDelayToStageClear = 3;
    // Between two requests to leave while a finger stays down.
    static constexpr float kExitRetry = 3;

    engine::Ref<UIControllerBase> uiController;

    void Init() override;
    void SceneInstanceUpdate() override;
    void FixedSceneInstanceUpdate() override;

private:
    engine::Routine Coroutine_DelayToStageClear(float delay);
};

// A phase with no behaviour of its own.
class StageOutSceneInstance : public SceneInstanceBase {};
