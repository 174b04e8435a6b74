/*
 * Runs the engine without a window on animation fixtures and records which events reached a
 * script, and when. Frames raises the shared frame number and then runs one runtime frame; a
 * Listener handler called during it adds a line to the shared journal. Journal and frame number
 * are inline globals that outlive a test, so SetUp resets both.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Driver.h"

namespace anim_test {

inline std::filesystem::path Fixtures() { return engine::testing::FixturesFolder() / "anim"; }

inline engine::RuntimeOptions Options() {
    engine::RuntimeOptions o = engine::testing::Driver::Headless();
    o.assets = Fixtures();
    return o;
}

// What the event handlers heard, as "Name@frame".
inline std::vector<std::string> journal;
// Raised before the runtime runs, so an event in the first frame is noted as @1.
inline int frame = 0;

// Receives the fixture clips' events.
class Listener : public engine::Behaviour {
public:
    std::string label;

    void Methods(engine::MethodTable& m) override {
        m("OnStart", &Listener::OnStart);
        m("First", &Listener::First);
        m("Second", &Listener::Second);
        m("OnEnd", &Listener::OnEnd);
        m("OnLoop", &Listener::OnLoop);
        m("OnTick", &Listener::OnTick);
        m("Boom", &Listener::Boom);
    }

private:
    // With label "A:" and frame 3, First is written as "A:First@3".
    void Note(const char* event) { journal.push_back(label + event + "@" + std::to_string(frame)); }
    void OnStart() { Note("OnStart"); }
    void First() { Note("First"); }
    void Second() { Note("Second"); }
    void OnEnd() { Note("OnEnd"); }
    void OnLoop() { Note("OnLoop"); }
    void OnTick() { Note("OnTick"); }
    // Notes the call before throwing, so the journal shows that the handler ran.
    void Boom() {
        Note("Boom");
        throw std::runtime_error("the handler failed");
    }
};

// A headless runtime on the anim fixtures, with frames numbered from 1 for the journal.
class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterAnimTypes();
        journal.clear();
        frame = 0;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            runtime.Frame();
        }
    }

    engine::Runtime runtime{Options()};
};

}  // namespace anim_test
