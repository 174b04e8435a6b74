/*
 * Declares the map scene and a common base for the five stages. The base does the loading, set-up
 * and updating, and a concrete stage supplies just two strings: its scene name and its offer-wall
 * event. The scene name also selects the stage's data and, through StoreIndexOf, its store on the
 * map.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/SceneBase.h"

// The map.
class StageSelectScene : public SceneBase {
public:
    // ReturnToStageSelectScene asks for the map by this same text, so the two must change
    // together.
    std::string sceneName = "StageSelectScene";

    void LoadScene() override;
    void Init() override;
    void SceneUpdate() override;
    void FixedSceneUpdate() override;
    std::optional<std::string> GetSceneName() const override { return sceneName; }
    void End() override;
};

// A stage: its flavours and customers are set up when it becomes current.
class StageScene : public SceneBase {
public:
    void LoadScene() override;
    void Init() override;
    void SceneUpdate() override;
    void FixedSceneUpdate() override;
    void End() override;
    // Init calls this and SetCustomer with the scene name. Both are virtual, so a stage could
    // replace its set-up, but the five below keep the base versions.
    virtual void SetStageIceCream(const std::string& stageName);
    virtual void SetCustomer(const std::string& stageName);

protected:
    // The stage's offer-wall event, "STAGE_01" ... "STAGE_05".
    virtual std::string StageEvent() const = 0;
};

// The scene name has no leading zero while the event has one, and neither is derived from the
// other. Intro::OnTouchOpen loads this scene by the literal "Stage1".
class Stage01Scene : public StageScene {
public:
    std::optional<std::string> GetSceneName() const override { return "Stage1"; }

protected:
    std::string StageEvent() const override { return "STAGE_01"; }
};
class Stage02Scene : public StageScene {
public:
    std::optional<std::string> GetSceneName() const override { return "Stage2"; }

protected:
    std::string StageEvent() const override { return "STAGE_02"; }
};
class Stage03Scene : public StageScene {
public:
    std::optional<std::string> GetSceneName() const override { return "Stage3"; }

protected:
    std::string StageEvent() const override { return "STAGE_03"; }
};
class Stage04Scene : public StageScene {
public:
    std::optional<std::string> GetSceneName() const override { return "Stage4"; }

protected:
    std::string StageEvent() const override { return "STAGE_04"; }
};
class Stage05Scene : public StageScene {
public:
    std::optional<std::string> GetSceneName() const override { return "Stage5"; }

protected:
    std::string StageEvent() const override { return "STAGE_05"; }
};

// The map's store index of the stage left: "Stage2" 1 ... "Stage5" 4, anything else 0.
int StoreIndexOf(const std::string& stageName);
