/*
 * Checks how an AudioClip is found, decoded and shared, and what its errors say. The fixture runs
 * a headless engine on a temporary asset folder, and the tests write sound files there before
 * asking for them by a path without extension. The error test goes through a table of missing and
 * damaged files. The last test uses the default asset folders instead and needs the project's
 * built sounds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentError.h"
#include "engine/core/Runtime.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/services/TestSupport.h"

using namespace engine;
using namespace audio_test;
namespace fs = std::filesystem;

namespace {

class AudioClipLoading : public ::testing::Test {
protected:
    // Declared before the runtime because the runtime is given its path. Members are destroyed in
    // reverse order, so the folder also outlives the runtime.
    TempDir dir;
    Runtime runtime{HeadlessWithAssets(dir.path())};
    fs::path audio = dir.path() / "audio";
};

struct Made {
    const char* label;
    // Returns void because GoogleTest's ASSERT macros can only be used in such functions.
    std::function<void(const fs::path& audioDir)> make;
    const char* extension;
};

TEST_F(AudioClipLoading, WavAndOggDecodeWithTheirLength) {
    const Made cases[] = {
        {"wav", [](const fs::path& d) { WriteToneWav(d / "tone.wav", 0.2f); }, ".wav"},
        {"ogg",
         [](const fs::path& d) {
             // The sox command is run straight after this, and nothing else has made the folder;
             // in the next case writing the wav creates it.
             fs::create_directories(d);
             ASSERT_TRUE(RunSox({"-n", "-r", "44100", (d / "tone.ogg").string(), "synth", "0.2",
                                 "sine", "440"}));
         },
         ".ogg"},
        {"ogg before wav",
         [](const fs::path& d) {
             // The wav lasts 1 s and the ogg 0.2 s under the same name, so the length checked
             // below also shows which file was decoded.
             WriteToneWav(d / "tone.wav", 1.0f);
             ASSERT_TRUE(RunSox({"-n", "-r", "44100", (d / "tone.ogg").string(), "synth", "0.2",
                                 "sine", "440"}));
         },
         ".ogg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The previous case's clip is released by now, so this one is decoded afresh.
        fs::remove_all(audio);
        // The folder was emptied first, otherwise the wav of the first case would still lie beside
        // the ogg of the second.
        c.make(audio);
        const auto clip = AudioClip::Load("audio/tone");
        EXPECT_EQ(clip->path(), "audio/tone");
        EXPECT_EQ(clip->name(), "tone");
        EXPECT_EQ(clip->file().extension(), c.extension);
        ASSERT_NE(clip->chunk(), nullptr);
        EXPECT_NEAR(clip->length(), 0.2f, 0.005f);
    }
}

TEST_F(AudioClipLoading, IsSharedWhileInUse) {
    WriteToneWav(audio / "tone.wav", 0.1f);
    const auto first = AudioClip::Load("audio/tone");
    // Holding on to the first clip matters: sharing is promised only while someone uses it.
    EXPECT_EQ(AudioClip::Load("audio/tone"), first);
}

TEST_F(AudioClipLoading, ErrorsNameTheFile) {
    struct Case {
        const char* label;
        const char* file;      // written with `content`, or nothing when null
        const char* content;
        const char* request;
        // When no file exists there is no real path to name, so the error carries the request
        // itself. Otherwise it is the full path with the extension.
        std::string named;     // what the error's file() must be
    };
    const Case cases[] = {
        {"missing", nullptr, nullptr, "audio/nothing", "audio/nothing"},
        {"not a wav", "broken.wav", "this is not sound", "audio/broken",
         (audio / "broken.wav").string()},
        {"not an ogg", "broken2.ogg", "OggS but not really", "audio/broken2",
         (audio / "broken2.ogg").string()},
        {"empty", "empty.wav", "", "audio/empty", (audio / "empty.wav").string()},
        {"shorter than a header", "short.wav", "not a sound", "audio/short",
         (audio / "short.wav").string()},
    };
    fs::create_directories(audio);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // disk before Load reads it.
        if (c.file) std::ofstream(audio / c.file) << c.content;
        try {
            AudioClip::Load(c.request);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), c.named);
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(BuiltSounds, SandboxPopIsInTheBuiltAssets) {
    TempDir dir;
    RuntimeOptions options;
    options.headless = true;
    options.dataDir = dir.path();
    Runtime runtime{options};
    const auto pop = AudioClip::Load("audio/sandbox_pop");
    // No asset folder was set here, so the clip must come from the default built assets.
    EXPECT_TRUE(pop->file().string().starts_with(options.builtAssets.string()));
    EXPECT_NEAR(pop->length(), 0.25f, 0.005f);
}

}  // namespace
