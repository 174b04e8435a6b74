/*
 * Banks the coin in two stages: a tap starts its flight and sound, and the landing adds the count
 * to the score, clears the counter, refreshes the purse and checks whether the stage is over.
 * Without a mover on the object the second stage runs at once, inside the tap. Each stage looks
 * the CustomerManager up afresh and does nothing without one.
 */
#include "shop/RewardRecovery_Object.h"

#include <algorithm>

#include "data/AudioClipData.h"
#include "effects/SetPositionSmooth_Object.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "shop/ChangeCoinPurse_Object.h"
#include "shop/CustomerManager.h"
#include "shop/Reward_Object.h"
#include "sound/SoundManager.h"

void RewardRecovery_Object::InteractionBegin() {
    auto* customers = TaviSingleton::FindInstance<CustomerManager>();
    if (!customers || customers->reward_Object->rewardCount() == 0) return;
    if (auto* mover = gameObject().GetComponent<SetPositionSmooth_Object>()) {
        // A tap during the flight stops here, before it could add another completion handler or
        // repeat the sound.
        if (mover->GetIsActive()) return;
        mover->CompleteEffect += [this] { CompleteReward(); };
        mover->ActiveScript();
    } else {
        CompleteReward();
    }
    if (auto* sound = TaviSingleton::FindInstance<SoundManager>())
        sound->PlaySound(engine::Ref<AudioClipData>(gameObject().GetComponent<AudioClipData>()));
}

void RewardRecovery_Object::CompleteReward() {
    auto* customers = TaviSingleton::FindInstance<CustomerManager>();
    if (!customers) return;
    Reward_Object& reward = *customers->reward_Object;
    // The count must be read before SetReward(0) clears it: a count of 2 adds 2 to the score.
    if (auto* game = TaviSingleton::FindInstance<TaviGameInstance>())
        game->AddScore(reward.rewardCount());
    reward.SetReward(0);
    customers->CoinPurseObject->UpdateScore();
    // The list empties when the last customer comes in; a customer still waiting at the
    // counter has not paid, so the purse celebrates only the last payment.
    const bool everyonePaid =
        std::all_of(customers->taviPawnList.begin(), customers->taviPawnList.end(),
                    [](const engine::Ref<PawnBase>& pawn) {
                        // An empty reference counts as paid, and so does an empty list.
                        return !pawn || pawn->gameObject().CompareTag("Customer_Complete");
                    });
    if (customers->currentCustomerList().empty() && everyonePaid)
        customers->CoinPurseObject->GameClear();
}
