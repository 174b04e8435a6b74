#pragma once

#include "framework/SceneInstanceBase.h"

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

// The map's zoom into a chosen store. (Its screen controller arrives with the map.)
class CutSceneInstance : public SceneInstanceBase {
public:
    void SceneInstanceUpdate() override;
    void FixedSceneInstanceUpdate() override;
};

// After the last customer. (Its clear sequence arrives with the stage clear.)
class StageClearInstance : public SceneInstanceBase {
public:
    void SceneInstanceUpdate() override;
    void FixedSceneInstanceUpdate() override;
};

// A phase with no behaviour of its own.
class StageOutSceneInstance : public SceneInstanceBase {};
