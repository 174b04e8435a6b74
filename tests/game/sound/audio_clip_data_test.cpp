/*
 * Checks which of two names an AudioClipData answers to: a set clip's own name comes first, then
 * clip_Name, and with neither the result is the empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/AudioClipData.h"
#include "game/sound/SoundTestSupport.h"

using namespace sound_test;

namespace {

using AudioClipDataTest = SoundTest;

TEST_F(AudioClipDataTest, NamesTheClipOverItsOwnName) {
    struct Case {
        const char* clipPath;
        const char* clip_Name;
        const char* name;
    };
    const Case cases[] = {
        {"audio/ending", "ding", "ending"},
        {"audio/ending", "", "ending"},
        {"", "ding", "ding"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "clip " << c.clipPath << ", name " << c.clip_Name);
        AudioClipData data;
        // An empty path leaves audioClip unset, which is what sends the last two rows to
        // clip_Name.
        if (*c.clipPath) data.audioClip = Clip(c.clipPath);
        data.clip_Name = c.clip_Name;
        EXPECT_EQ(data.GetAudioClipName(), c.name);
        EXPECT_FLOAT_EQ(data.volume, 1);
    }
}

}  // namespace
