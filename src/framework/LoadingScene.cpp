/*
 * Stores level 0 when no valid level is saved, then requests the stage selection. OnEnable runs
 * before Start, so the level is ready first.
 */
#include "framework/LoadingScene.h"

#include "engine/core/Runtime.h"
#include "engine/settings/Settings.h"
#include "framework/UserLevel.h"

void LoadingScene::OnEnable() {
    if (engine::Runtime::Current().settings().GetInt("USER_LEVEL", -1) < 0) SetUserLevel(0);
}

void LoadingScene::Start() {
    if (!loadScene) ChangeScene();
}

void LoadingScene::ChangeScene() {
    loadScene = true;
    engine::Runtime::Current().LoadScene("StageSelectScene");
}
