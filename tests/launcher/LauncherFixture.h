/*
 * Gives launcher tests a running engine, a freshly initialized launcher and a web view that only
 * records. Messages from the page go in through Send; what comes out is read from the recorded
 * scripts, margins and visibility calls, and from the list of opened addresses. The launcher is
 * static state shared by the whole process, so the fixture shuts it down both before and after
 * each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/services/Application.h"
#include "engine/services/LogCapture.h"
#include "engine/testing/Driver.h"
#include "launcher/KelvanoLauncher.h"
#include "launcher/KelvanoWebview.h"

// A web view that records what the launcher asks of it.
class RecordingWebview : public KelvanoWebview {
public:
    using KelvanoWebview::KelvanoWebview;
    std::vector<std::string> scripts;
    std::vector<std::vector<int>> margins;
    std::vector<bool> visibilityCalls;
    bool visible = false;

    bool InitializeWebview(const std::string&, int) override { return true; }
    void SetMargins(int l, int t, int r, int b) override { margins.push_back({l, t, r, b}); }
    // Goes through the two setters, so full screen leaves its trace in both lists: a visibility
    // call first, then a row of zero margins.
    void OnFullScreen() override {
        SetVisibility(true);
        SetMargins(0, 0, 0, 0);
    }
    void SetVisibility(bool v) override {
        visible = v;
        visibilityCalls.push_back(v);
    }
    bool GetVisibility() override { return visible; }
    void EvaluateJS(const std::string& js) override { scripts.push_back(js); }
};

// A headless engine and a fresh launcher with a recording web view; the page talks to it
// through Send, as the web view would.
class LauncherTest : public ::testing::Test {
public:
    LauncherTest() {
        RegisterGameTypes();
        // Clears what an earlier test may have left, so that Initialize starts from nothing.
        KelvanoLauncher::Shutdown();
        engine::Application::SetUrlOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        KelvanoLauncher::Initialize("icecream", Kelvano_Option::FULL_OPTION, 23);
        auto view = std::make_unique<RecordingWebview>(KelvanoLauncher::Instance());
        // Taken before the move, which leaves view empty. The launcher owns the web view from then
        // on, and page is valid only as long as the launcher keeps it.
        page = view.get();
        launcher()._webView = std::move(view);
    }
    ~LauncherTest() override {
        KelvanoLauncher::Shutdown();
        // The opener captures this fixture, so it must be removed before the fixture is gone.
        engine::Application::SetUrlOpener(nullptr);
    }

    static KelvanoLauncher& launcher() { return KelvanoLauncher::Instance(); }
    void Send(const std::string& text) { page->OnPageMessage(text); }
    void Send(const std::string& key, const std::string& value) {
        // Building the message as JSON escapes quotes and backslashes in the value, so a test can
        // send any UTF-8 text.
        Send(nlohmann::json{{"key", key}, {"value", value}}.dump());
    }

    // As a member it is constructed before the constructor body and destroyed after the destructor
    // body, so the engine is there whenever the launcher is initialized or shut down.
    engine::testing::Driver game;
    RecordingWebview* page = nullptr;
    std::vector<std::string> opened;
};
