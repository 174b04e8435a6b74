/*
 * Loads a small scene from JSON and checks that an object carrying PlayTriggerSound_OnEnable plays
 * the sound named by its AudioClipData each time it becomes active. The sound travels through the
 * SoundManager that the same scene creates, and without that manager or without clip data the
 * trigger stays silent.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "game/sound/SoundTestSupport.h"

using namespace sound_test;

namespace {

// A manager whose sound object is a child, and objects that sound when shown: "Popup" names
// its sound after the trigger, "Opened" before it and is shown from the start.
class TriggerSoundTest : public SoundTest {
protected:
    // The numbers in the JSON are ids that tie objects together: soundObject 3 is the manager's
    // child "Speakers". "Popup" and "Silent" start inactive, so they make no sound until a test
    // shows them.
    void SetUp() override {
        ASSERT_TRUE(runtime.audio().available());
        WriteScene("Shop", R"({"objects":[
            {"id":1,"name":"SoundManager","components":[{"type":"SoundManager","id":2,
              "soundObject":3,"audioClips":["audio/ding","audio/ending"]}],
             "children":[{"id":3,"name":"Speakers"}]},
            {"id":4,"name":"Popup","active":false,"components":[
              {"type":"PlayTriggerSound_OnEnable","id":5},
              {"type":"AudioClipData","id":6,"clip_Name":"ding","volume":0.5}]},
            {"id":7,"name":"Silent","active":false,"components":[
              {"type":"PlayTriggerSound_OnEnable","id":8}]},
            {"id":9,"name":"Opened","components":[
              {"type":"AudioClipData","id":10,"clip_Name":"ending"},
              {"type":"PlayTriggerSound_OnEnable","id":11}]}]})");
        runtime.LoadSceneNow("Shop");
    }

    // Inactive objects included.
    engine::GameObject& Root(const std::string& name) {
        // Only the roots of the two scenes are searched, so a child such as "Speakers" cannot be
        // reached this way.
        for (auto* scene : {&runtime.activeScene(), &runtime.keptScene()})
            for (const auto& root : scene->roots())
                if (root->name() == name) return *root;
        throw std::runtime_error("no object " + name);
    }
};

TEST_F(TriggerSoundTest, ManagerTakesItsClipsAndSoundObjectFromTheScene) {
    auto* sound = TaviSingleton::FindInstance<SoundManager>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->soundObject.get(), engine::GameObject::Find("Speakers"));
    EXPECT_EQ(sound->audioClipsDic.size(), 2u);
}

// "Opened" sets no volume in the scene, so it is heard at the default of 1.
TEST_F(TriggerSoundTest, AnObjectShownAtLoadSounds) { EXPECT_EQ(VolumeOf("audio/ending"), Mix(1)); }

TEST_F(TriggerSoundTest, APopupSoundsEveryTimeItIsShown) {
    engine::GameObject& popup = Root("Popup");
    EXPECT_TRUE(Sounding("audio/ding").empty());
    for (std::size_t shown = 1; shown <= 3; ++shown) {
        popup.SetActive(true);
        // Hiding the popup does not cut its sound and no frame runs in the loop, so the earlier
        // sounds still play and the count grows 1, 2, 3.
        EXPECT_EQ(Sounding("audio/ding").size(), shown);
        popup.SetActive(false);
    }
    // A volume of -1 makes Mix_Volume report the channel's volume without changing it.
    for (int channel : Sounding("audio/ding")) EXPECT_EQ(Mix_Volume(channel, -1), Mix(0.5f));
}

TEST_F(TriggerSoundTest, WithoutAClipDataOrAManagerNothingSounds) {
    Root("Silent").SetActive(true);
    EXPECT_TRUE(Sounding("audio/ding").empty());

    engine::Destroy(&Root("SoundManager"));
    runtime.Frame();
    // Fatal on purpose: with a manager still present, the silence checked below would prove
    // nothing about its absence.
    ASSERT_EQ(TaviSingleton::FindInstance<SoundManager>(), nullptr);
    Root("Popup").SetActive(true);
    EXPECT_TRUE(Sounding("audio/ding").empty());
}

}  // namespace
