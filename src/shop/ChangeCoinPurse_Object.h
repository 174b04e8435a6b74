#pragma once

#include <memory>
#include <vector>

#include "data/AudioClipData.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

// The coin purse: its picture follows the score, and it celebrates the stage's last payment.
class ChangeCoinPurse_Object : public ObjectBase {
public:
    // Pictures by number of coins, 0 for none; a larger score shows the last one.
    std::vector<std::shared_ptr<engine::Sprite>> coinPurse_Img;
    engine::Ref<engine::SpriteRenderer> target_SpriteRenderer;
    engine::Ref<AudioClipData> clearAudioClip;
    int currentScore = 0;

    void UpdateScore();
    void GameClear();

    void Reflect(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
