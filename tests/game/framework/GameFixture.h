/*
 * Gives tests a headless game in which calls to the offer wall end up as lines of text they can
 * compare. The constructor body runs after the game member is built, registers the game's types
 * and only then installs the recorder.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameTypes.h"
#include "engine/services/OfferWall.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "framework/TaviGameInstance.h"

// Records what the game tells the offer wall.
class RecordingOfferWall : public engine::OfferWall {
public:
    // Not owned: the vector must outlive the recorder.
    std::vector<std::string>* log;
    explicit RecordingOfferWall(std::vector<std::string>* l) : log(l) {}
    void SetUserLevel(int level) override { log->push_back("level " + std::to_string(level)); }
    void SendEvent(const std::string& name, int value) override {
        log->push_back(name + " " + std::to_string(value));
    }
};

// A headless game over the framework's fixture scenes, with a recorded offer wall.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        RegisterGameTypes();
        // This is static state, so a value left by an earlier test would otherwise leak into this
        // one.
        TaviGameInstance::beforeStageName.reset();
        engine::OfferWall::SetCurrent(std::make_unique<RecordingOfferWall>(&offerWall));
    }
    // Removes the recorder while the vector it writes to still exists, as members are destroyed
    // after this body.
    ~GameFixture() override { engine::OfferWall::SetCurrent(nullptr); }

    static engine::RuntimeOptions Options() {
        auto o = engine::testing::Driver::Headless();
        o.assets = engine::testing::FixturesFolder() / "framework";
        return o;
    }
    engine::Settings& settings() { return game.runtime().settings(); }

    std::vector<std::string> offerWall;
    engine::testing::Driver game{Options()};
};
