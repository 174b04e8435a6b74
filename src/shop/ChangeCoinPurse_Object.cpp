/*
 * Shows the score as one picture from a list and plays the clear effect on request. The purse puts
 * itself into the customer manager in Awake and withdraws in OnDestroy. currentScore remembers the
 * last score handled, so UpdateScore touches the renderer only after a change.
 */
#include "shop/ChangeCoinPurse_Object.h"

#include <algorithm>

#include "effects/SetPositionSmooth_Object.h"
#include "engine/anim/Animator.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "shop/CustomerManager.h"
#include "sound/SoundManager.h"

namespace {
int Score() {
    auto* game = TaviSingleton::FindInstance<TaviGameInstance>();
    return game ? game->score : 0;
}
}  // namespace

void ChangeCoinPurse_Object::Reflect(engine::Fields& f) {
    ObjectBase::Reflect(f);
    f("coinPurse_Img", coinPurse_Img);
    f("target_SpriteRenderer", target_SpriteRenderer);
    f("clearAudioClip", clearAudioClip);
}

void ChangeCoinPurse_Object::Awake() {
    ObjectBase::Awake();
    if (auto* customers = TaviSingleton::FindInstance<CustomerManager>())
        customers->CoinPurseObject = this;
}

void ChangeCoinPurse_Object::OnDestroy() {
    auto* customers = TaviSingleton::FindInstance<CustomerManager>();
    // Clears the reference only while it still names this purse, so a purse that registered later
    // is kept.
    if (customers && customers->CoinPurseObject.get() == this) customers->CoinPurseObject.reset();
}

void ChangeCoinPurse_Object::Start() { currentScore = Score(); }

void ChangeCoinPurse_Object::UpdateScore() {
    const int score = Score();
    if (currentScore == score || coinPurse_Img.empty()) return;
    const int last = static_cast<int>(coinPurse_Img.size()) - 1;
    // With six pictures, a score of 9 shows index 5 and a negative score shows index 0.
    target_SpriteRenderer->sprite =
        coinPurse_Img[static_cast<std::size_t>(std::clamp(score, 0, last))];
    currentScore = score;
}

void ChangeCoinPurse_Object::GameClear() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->Play("ClearEffect", -1, 0);
    auto* mover = gameObject().GetComponent<SetPositionSmooth_Object>();
    // The animator is optional but the mover is required: without it the exception leaves before
    // the sound plays.
    if (!mover) throw engine::MissingReference("the purse has no smooth mover for its clear");
    mover->ActiveScript();
    if (auto* sound = TaviSingleton::FindInstance<SoundManager>()) sound->PlaySound(clearAudioClip);
}
