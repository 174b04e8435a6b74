/*
 * Turns a stage's customer numbers into a queue of templates, creates customers from it one at a
 * time and clears the stage once it is used up. OnSetCustomerList fills the queue and must run
 * before Start for the first customer to appear there. Later, PassiveFixedUpdate counts spawnTimer
 * down while isSpawn is set, and CheckCustomer either takes a template or starts the delayed
 * clear. Created pawns stay in taviPawnList, which is updated and purged here and handed to the
 * popup at the end.
 */
#include "shop/CustomerManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

#include "data/DataManager.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/settings/Settings.h"
#include "framework/CoroutineAPI.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviSingleton.h"
#include "shop/ChangeCoinPurse_Object.h"
#include "shop/CustomerBase.h"
#include "shop/Reward_Object.h"
#include "shop/StagePhases.h"

namespace {
SceneBase* CurrentScene() {
    auto* scenes = TaviSingleton::FindInstance<SceneInstanceManager>();
    return scenes ? scenes->GetCurrentScene() : nullptr;
}

// The scene name is part of the key, so each scene has its own creation counter; without a scene
// or name the bare prefix is used.
std::string RandomRulesKey() {
    SceneBase* scene = CurrentScene();
    return "CustomerRandom_Rules" + (scene ? scene->GetSceneName().value_or("") : std::string());
}
}  // namespace

void CustomerManager::Awake() { TaviSingleton::MakeSingleton<CustomerManager>(this); }
void CustomerManager::SelfDestroy() { engine::Destroy(this); }

void CustomerManager::Reflect(engine::Fields& f) {
    f("AllCustomerPrefabs", AllCustomerPrefabs);
    f("reward_Object", reward_Object);
    f("defaultspawnTimer", defaultspawnTimer);
}

void CustomerManager::Start() {
    // Writes the numbers into the templates themselves, so it must precede CheckCustomer for the
    // first instance to carry its own.
    SetCustomerOrder();
    CheckCustomer();
    spawnTimer = defaultspawnTimer;
}

void CustomerManager::SetCustomerOrder() {
    for (std::size_t i = 0; i < AllCustomerPrefabs.size(); ++i) {
        engine::GameObject* prefab = AllCustomerPrefabs[i].get();
        if (auto* customer = prefab ? prefab->GetComponent<CustomerBase>() : nullptr)
            customer->sortOrder = static_cast<int>(i);
    }
}

void CustomerManager::OnSetCustomerList(const std::string& stageName) {
    auto* data = TaviSingleton::FindInstance<DataManager>();
    if (!data) return;
    auto it = data->sceneDataDic().find(stageName);
    // An unknown stage leaves the current line-up and count as they were.
    if (it == data->sceneDataDic().end()) return;
    currentCustomerList_.clear();
    // Stays zero until every number has passed, because CheckCustomer reads zero as a stage
    // without customers.
    customerCount = 0;
    for (int n : it->second->customerIndexList) {
        // A number outside the templates makes the whole line-up invalid: the stage then has
        // no customers (and no clear) rather than a line-up missing someone.
        if (n < 0 || n >= static_cast<int>(AllCustomerPrefabs.size())) {
            spdlog::error("stage {}: customer number {} is not one of the {} customer templates",
                          stageName, n, AllCustomerPrefabs.size());
            currentCustomerList_.clear();
            return;
        }
        currentCustomerList_.push_back(AllCustomerPrefabs[static_cast<std::size_t>(n)]);
    }
    customerCount = static_cast<int>(currentCustomerList_.size());
}

void CustomerManager::PassiveUpdate() {
    RemoveDeadPawn();
    PassiveUpdateFromPawnList();
}

void CustomerManager::PassiveFixedUpdate() {
    // The timer runs only while isSpawn is set and otherwise holds its value. Once it is due,
    // clearing isSpawn makes the request happen once; the timer itself stays at or below zero
    // until something resets it.
    if (spawnTimer <= 0) {
        if (isSpawn) {
            CheckCustomer();
            isSpawn = false;
        }
    } else if (isSpawn) {
        spawnTimer -= engine::Time::fixedDeltaTime();
    }
    PassiveFixedUpdateFromPawnList();
}

void CustomerManager::CheckCustomer() {
    if (customerCount == 0) return;
    // customerCount keeps the line-up's full size while the list shrinks, so a count of 3 with an
    // empty list means all three were created and the clear may begin.
    if (currentCustomerList_.empty()) {
        StartCoroutine(Coroutine_DelayToGameClear(kDelayToGameClear));
        return;
    }
    try {
        CreateCustomer();
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
        // One retry. The template leaves the list only at the end of CreateCustomer, so a throw
        // before that keeps it available; a second exception goes to the caller.
        CreateCustomer();
    }
}

void CustomerManager::CreateCustomer() {
    std::size_t candidate = 0;
    engine::Settings& settings = engine::Runtime::Current().settings();
    const std::string key = RandomRulesKey();
    const int rule = settings.GetInt(key, 0);
    // The stored counter goes 0, 1, 2 and then stays: the first two calls under a key take the
    // front of the list, and later ones pick at random.
    if (rule == 2)
        candidate = static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(currentCustomerList_.size())));
    else
        settings.SetInt(key, rule + 1);
    // Copied rather than referenced, because the list entry is erased below.
    const engine::Ref<engine::GameObject> prefab = currentCustomerList_[candidate];
    engine::GameObject* instance = prefab ? engine::Instantiate(*prefab) : nullptr;
    if (!instance) {
        TaviDebugger::Log("fail to Create Customer. : SpawnManager:CreateCustomer()");
        return;
    }
    taviPawnList.emplace_back(instance->GetComponent<PawnBase>());
    currentCustomerList_.erase(currentCustomerList_.begin() +
                               static_cast<std::ptrdiff_t>(candidate));
}

void CustomerManager::RemoveDeadPawn() {
    // Limits the removals per call; dead pawns beyond the limit wait for the next update.
    for (int i = 0; i < kPurgesPerCall; ++i) {
        auto it = std::find_if(taviPawnList.begin(), taviPawnList.end(),
                               [](const engine::Ref<PawnBase>& p) { return p && p->isDead; });
        if (it == taviPawnList.end()) return;
        // Destroy comes before erase because the object is reached through the list entry.
        engine::Destroy(&(*it)->gameObject());
        taviPawnList.erase(it);
        // A removal also restarts the full delay before the next customer.
        spawnTimer = defaultspawnTimer;
    }
}

void CustomerManager::PassiveUpdateFromPawnList() {
    // The size is read again on each pass, so a pawn added meanwhile is reached too, and the try
    // inside the loop keeps one failing pawn from stopping the rest.
    for (std::size_t i = 0; i < taviPawnList.size(); ++i) {
        try {
            taviPawnList[i]->PassiveUpdate();
        } catch (const std::exception& e) {
            TaviDebugger::Log(e.what());
        }
    }
}

void CustomerManager::PassiveFixedUpdateFromPawnList() {
    for (std::size_t i = 0; i < taviPawnList.size(); ++i) {
        try {
            taviPawnList[i]->PassiveFixedUpdate();
        } catch (const std::exception& e) {
            TaviDebugger::Log(e.what());
        }
    }
}

void CustomerManager::PlayAnimAllCustomer() {
    for (const auto& pawn : taviPawnList) {
        // The cast also yields null for an empty entry, so both those and other pawn kinds are
        // skipped.
        auto* customer = dynamic_cast<CustomerBase*>(pawn.get());
        if (!customer) continue;
        try {
            customer->PlayAnimation("sat2");
        } catch (const std::exception& e) {
            TaviDebugger::Log(e.what());
        }
    }
}

engine::Routine CustomerManager::Coroutine_DelayToGameClear(float delayTime) {
    co_await TaviAPI::CoroutineAPI::WaitForSeconds(delayTime);
    // One customer that cannot be seated in the popup must not keep the stage from clearing.
    for (const auto& pawn : taviPawnList) {
        auto* customer = dynamic_cast<CustomerBase*>(pawn.get());
        if (!customer) continue;
        try {
            customer->CompleteCustomer();
        } catch (const std::exception& e) {
            TaviDebugger::Log(e.what());
        }
    }
    // The scene is looked up after the wait, so the change goes to whichever is current then, once
    // the customers have been offered to the popup.
    if (SceneBase* scene = CurrentScene()) scene->ChangeInstance<StageClearInstance>();
}
