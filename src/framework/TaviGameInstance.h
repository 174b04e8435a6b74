#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/ISingletonInstance.h"

// An empty base of the game instance.
class TaviInstance : public engine::Behaviour {};

// The registered behaviour whose engine callbacks drive the game: each frame and fixed step
// it forwards to the current scene. It keeps the stage-clear bookkeeping and takes the
// player back to the map.
class TaviGameInstance : public TaviInstance, public ISingletonInstance {
public:
    int score = 0;
    // The stage the player last left for the map; none until a stage was left (process-wide).
    static std::optional<std::string> beforeStageName;

    // The settings-store key that says a stage scene has been cleared once (the map marks it).
    static std::string ClearedKey(const std::string& stageName) { return "STAGE_CLEARED_" + stageName; }

    void AddScore(int value) { score += value; }
    void StageClear();
    void OnStageClearExit();
    void ReturnToStageSelectScene();
    void StageCancel();

    void SingletonInit() override;
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool IsRegistered();
};

// The next user level after a clear, or none: the ladder of stage clears.
std::optional<int> NextUserLevel(int userLevel, int clearCount);
