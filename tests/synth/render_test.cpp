#include "synth/Render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/RuntimeOptions.h"
#include "support/TempDir.h"
#include "synth/WavFile.h"

using namespace synth;
namespace fs = std::filesystem;

namespace {

// Every timbre that draws on noise, so a stray unseeded source would show.
constexpr const char* kNoisySong = R"(
tempo 140
echo 0.5 0.3
instrument harp pluck echo 0.4
instrument shake shaker
section a
  harp  | C4:8 E4 G4 C5 B4 G4 E4 D4 |
  shake | x:8 x x x x x x x |
play a a
)";

constexpr const char* kNoisyEffect = R"(
layer noise lowpass 2000 attack 0.01 decay 0.1
layer pluck notes C5 G5 step 0.05 decay 0.2
)";

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Rendering, IsTheSameEveryTime) {
    EXPECT_EQ(RenderSong(ParseSong(kNoisySong, "a.song")).samples,
              RenderSong(ParseSong(kNoisySong, "a.song")).samples);
    EXPECT_EQ(RenderEffect(ParseEffect(kNoisyEffect, "a.sfx")).samples,
              RenderEffect(ParseEffect(kNoisyEffect, "a.sfx")).samples);
}

// The build rendered these in another process: a fresh render must match it byte for byte
// (a song's render is the WAV its Ogg Vorbis clip was encoded from).
TEST(Rendering, BuiltClipsAreWhatTheirSourcesRenderTo) {
    TempDir dir;
    const fs::path sources = ICECREAM_SOUND_SOURCES;
    const fs::path built = engine::RuntimeOptions{}.builtAssets / "audio";
    const struct {
        const char* source;
        fs::path rendered;
    } cases[] = {{"effects/scoop_up_1.sfx", built / "scoop_up_1.wav"},
                 {"music/title.song", fs::path(ICECREAM_SOUND_WORK) / "title.wav"}};
    for (const auto& [source, clip] : cases) {
        SCOPED_TRACE(source);
        const auto fresh = dir.path() / "fresh.wav";
        WriteWav(fresh, Synthesise(sources / source));
        ASSERT_TRUE(fs::exists(clip));
        EXPECT_TRUE(Bytes(fresh) == Bytes(clip));
    }
}

TEST(Rendering, ALoopingSongRingsOnIntoItsStart) {
    // A bell struck on the last beat rings a second and a half past the end.
    const std::string tail = "section a\n  bell | r:2. C5:4 |\nplay a\n";
    const Song looping = ParseSong("tempo 120\ninstrument bell bell\n" + tail, "a.song");
    const Song once = ParseSong("tempo 120\nloop no\ninstrument bell bell\n" + tail, "b.song");
    const size_t bar = 2 * 44100;  // 4 beats at 120 a minute

    const Audio round = RenderSong(looping);
    ASSERT_EQ(round.frames(), bar);
    Audio start{2, {round.samples.begin(), round.samples.begin() + 2 * 4410}};
    EXPECT_GT(RmsDbfs(start), -30) << "the tail did not come round";
    // Across the seam the sound moves no more than it does between the samples beside it.
    const auto& s = round.samples;
    for (size_t c = 0; c < 2; ++c) {
        float beside = 0;
        for (size_t n = s.size() - 8 + c; n < s.size(); n += 2)
            beside = std::max(beside, std::abs(s[n] - s[n - 2]));
        EXPECT_LE(std::abs(s[c] - s[s.size() - 2 + c]), 1.5f * beside) << "channel " << c;
    }

    const Audio played = RenderSong(once);
    EXPECT_GT(played.frames(), bar + 44100 / 2);
    EXPECT_EQ(played.samples.back(), 0.0f);
}

TEST(Levels, NormaliseMeetsTheTargetAndRoundsPeaksBelowTheCeiling) {
    // A quiet hum with one loud knock: scaled to -18 dBFS the knock would clip.
    Audio audio{1, std::vector<float>(44100)};
    for (size_t n = 0; n < audio.samples.size(); ++n)
        audio.samples[n] = 0.01f * static_cast<float>(std::sin(0.05 * static_cast<double>(n)));
    audio.samples[1000] = 0.5f;
    Normalise(audio, -18, -1);
    EXPECT_NEAR(RmsDbfs(audio), -18, 0.5);
    EXPECT_LT(PeakDbfs(audio), -1);
    EXPECT_GT(PeakDbfs(audio), -3) << "the peak was squashed, not rounded";
}

}  // namespace
