/*
 * Measures the sound clips that the build made and compares them with the sources they came from.
 * The fixture lists the clips in the game's default asset folders, and the tests decode them and
 * check length, loudness and peaks. Names are the link between the two sides: a source's file name
 * without its extension must be the name of a clip. Encoded songs are also held against the WAV
 * they were rendered to, and the join between a song's end and its start is checked for a jump.
 * The build must have run first, as nothing is rendered here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cliplevels/ClipLevels.h"
#include "engine/core/RuntimeOptions.h"
#include "synth/Render.h"

namespace fs = std::filesystem;
using cliplevels::ClipDecoder;
using cliplevels::ClipFile;

namespace {

// Default options give the folders, so the clips tested are the ones a game started without
// special settings would find.
std::vector<ClipFile> GameClips() {
    const engine::RuntimeOptions game;
    return cliplevels::FindClips({game.assets, game.builtAssets});
}

// The extension includes its dot, as in ".song". Subfolders are not searched, and the names are
// sorted because a directory is listed in no fixed order.
std::vector<std::string> SourceNames(const char* folder, const char* extension) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(ICECREAM_SOUND_SOURCES) / folder))
        if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class BuiltClips : public ::testing::Test {
protected:
    ClipDecoder decoder;
    std::vector<ClipFile> clips = GameClips();

    // The pointer refers into `clips` and holds only while that vector is left alone. It is null
    // when no clip has the name, so callers assert on it before use.
    const ClipFile* Find(const std::string& name) const {
        const auto it = std::find_if(clips.begin(), clips.end(),
                                     [&](const ClipFile& c) { return c.name == name; });
        return it == clips.end() ? nullptr : &*it;
    }
};

TEST_F(BuiltClips, EveryClipDecodesAudiblyAndNeverClips) {
    // With no clips the loop would check nothing and the test would pass.
    ASSERT_FALSE(clips.empty());
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip.file.string());
        const auto samples = decoder.Decode(clip.file);
        const auto levels = cliplevels::Measure(samples);
        EXPECT_GT(levels.seconds, 0.02);
        EXPECT_GT(levels.rmsDbfs, -40) << "too quiet to hear over the music";
        // 32767 is the largest 16-bit sample, so a clip that touches full scale even once counts
        // as clipped.
        EXPECT_LT(levels.peak, 32767) << "clipped";
    }
}

TEST_F(BuiltClips, EverySourceBecameAClipOfItsKindsLengthAndLevel) {
    struct Kind {
        const char* folder;
        const char* extension;
        const char* built;  // the clip's file
        double minSeconds, maxSeconds;
        double rmsDbfs;
    };
    const Kind kinds[] = {
        {"music", ".song", ".ogg", 30, 60, synth::kMusicRmsDbfs},
        {"effects", ".sfx", ".wav", 0.02, 3, synth::kEffectRmsDbfs},
    };
    const fs::path built = engine::RuntimeOptions{}.builtAssets / "audio";
    for (const auto& kind : kinds) {
        const auto names = SourceNames(kind.folder, kind.extension);
        EXPECT_FALSE(names.empty()) << kind.folder;
        for (const auto& name : names) {
            SCOPED_TRACE(name);
            const ClipFile* clip = Find(name);
            ASSERT_NE(clip, nullptr) << "no clip was built";
            // The full path is compared, so a clip of the right name but the wrong format or
            // folder fails as well.
            EXPECT_EQ(clip->file, built / (name + kind.built));
            const auto levels = cliplevels::Measure(decoder.Decode(clip->file));
            // The stage-clear fanfare is music but short: it plays once, over the popup.
            const bool fanfare = name == "ending";
            // For "ending" 4 to 8 seconds replace the 30 to 60 of other music; its loudness and
            // peak limits stay the same.
            EXPECT_GE(levels.seconds, fanfare ? 4 : kind.minSeconds);
            EXPECT_LE(levels.seconds, fanfare ? 8 : kind.maxSeconds);
            EXPECT_NEAR(levels.rmsDbfs, kind.rmsDbfs, 1);
            EXPECT_LT(levels.peakDbfs, synth::kCeilingDbfs);
        }
    }
}

// Encoded as Ogg Vorbis, a song sounds as its render: the same length, the same loudness, its
// peaks within what the codec moves.
TEST_F(BuiltClips, EncodedSongsKeepTheLevelsOfTheirRender) {
    const fs::path work = ICECREAM_SOUND_WORK;
    for (const auto& name : SourceNames("music", ".song")) {
        SCOPED_TRACE(name);
        const ClipFile* clip = Find(name);
        ASSERT_NE(clip, nullptr);
        const auto encoded = cliplevels::Measure(decoder.Decode(clip->file));
        const auto rendered = cliplevels::Measure(decoder.Decode(work / (name + ".wav")));
        EXPECT_NEAR(encoded.seconds, rendered.seconds, 0.001);
        EXPECT_NEAR(encoded.rmsDbfs, rendered.rmsDbfs, 0.1);
        EXPECT_NEAR(encoded.peakDbfs, rendered.peakDbfs, 0.5);
    }
}

TEST_F(BuiltClips, MusicLoopsWithoutAJump) {
    for (const auto& name : SourceNames("music", ".song")) {
        SCOPED_TRACE(name);
        const ClipFile* clip = Find(name);
        ASSERT_NE(clip, nullptr);
        const auto s = decoder.Decode(clip->file);
        constexpr size_t kChannels = ClipDecoder::kChannels;
        // The loop below looks at 16 steps from each end. With more than 32 frames, frames - 2 - k
        // stays at 16 or above, so the unsigned index cannot wrap.
        ASSERT_GT(s.size(), 32 * kChannels);
        for (size_t c = 0; c < kChannels; ++c) {
            // The mixer plays the last sample, then the first: that step may be no bigger
            // than the ones the music takes just before and just after it.
            auto step = [&](size_t frame) {
                // Samples of the channels are interleaved, so channel c of a frame sits at frame *
                // kChannels + c.
                return std::abs(s[(frame + 1) * kChannels + c] - s[frame * kChannels + c]);
            };
            const size_t frames = s.size() / kChannels;
            int beside = 0;
            for (size_t k = 0; k < 16; ++k)
                beside = std::max({beside, step(k), step(frames - 2 - k)});
            const int seam = std::abs(s[c] - s[(frames - 1) * kChannels + c]);
            // The bound scales with the music: if the largest step nearby is 100, the seam may
            // reach 216. The constant 16 leaves some room where both ends are almost silent and
            // `beside` is near 0.
            EXPECT_LE(seam, 2 * beside + 16) << "channel " << c;
        }
    }
}

}  // namespace
