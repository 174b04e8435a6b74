/*
 * Feeds small songs and effects as text to ParseSong and ParseEffect and checks what comes back,
 * down to the start beat and pitch of each note. Valid sources are compared with numbers worked
 * out by hand. Broken ones sit in one table, and each has to throw a SourceError carrying the
 * file, the line and a telling phrase. Hz turns note names into expected frequencies, so a
 * separate test pins NoteFrequency itself to fixed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "synth/Effect.h"
#include "synth/Song.h"
#include "synth/SourceError.h"
#include "synth/SourceText.h"

using namespace synth;

namespace {

double Hz(const char* note) { return NoteFrequency(note); }

TEST(SongParsing, NotesLandOnTheirBeats) {
    const Song song = ParseSong(R"(# comment line
tempo 100
meter 3
instrument lead bell volume 0.4 pan -0.5   # F#4 below is a note, this is a comment
instrument kick kick
section a
  lead | F#4:4. G4:8 C5+E5:4 | _:2 r:8 A4@0.5 |
  kick | x:4 r r |
section b
  lead | Bb3:2. |
play a b a
)",
                                "good.song");
    EXPECT_EQ(song.tempo, 100);
    EXPECT_EQ(song.meter, 3);
    EXPECT_TRUE(song.loop);
    // Fatal, because the next lines index the list.
    ASSERT_EQ(song.instruments.size(), 2u);
    EXPECT_EQ(song.instruments[0].volume, 0.4);
    EXPECT_EQ(song.instruments[0].pan, -0.5);
    EXPECT_EQ(song.beats, 15);  // a (6 beats), b (3), a (6)

    // An hz of 0 stands for a hit without pitch, as the kick's. Rows follow the parser's order,
    // track by track within a section, so the kick at beat 0 comes after the lead's note at 5.5.
    struct Expected {
        size_t instrument;
        double beat, beats, hz, velocity;
    };
    // Section a's kick is one bar, repeated to fill the section's two.
    const Expected once[] = {
        {0, 0, 1.5, Hz("F#4"), 1}, {0, 1.5, 0.5, Hz("G4"), 1},   {0, 2, 3, Hz("C5"), 1},
        {0, 2, 3, Hz("E5"), 1},    {0, 5.5, 0.5, Hz("A4"), 0.5}, {1, 0, 1, 0, 1},
        {1, 3, 1, 0, 1},
    };
    const Expected bb3{0, 6, 3, Hz("Bb3"), 1};
    std::vector<Expected> expected(std::begin(once), std::end(once));
    expected.push_back(bb3);
    // The second a starts once a and b are over, at beat 6 + 3 = 9.
    for (const auto& e : once)
        expected.push_back({e.instrument, e.beat + 9, e.beats, e.hz, e.velocity});
    ASSERT_EQ(song.notes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(song.notes[i].instrument, expected[i].instrument);
        EXPECT_DOUBLE_EQ(song.notes[i].beat, expected[i].beat);
        EXPECT_DOUBLE_EQ(song.notes[i].beats, expected[i].beats);
        EXPECT_DOUBLE_EQ(song.notes[i].hz, expected[i].hz);
        EXPECT_DOUBLE_EQ(song.notes[i].velocity, expected[i].velocity);
    }
}

TEST(SongParsing, NoteNamesAreTunedToA440) {
    EXPECT_DOUBLE_EQ(Hz("A4"), 440);
    EXPECT_NEAR(Hz("C4"), 261.626, 0.001);
    EXPECT_DOUBLE_EQ(Hz("A#4"), Hz("Bb4"));
    // The octave number belongs to the letter, before the accidental is applied: Cb4 is a semitone
    // below C4, which is B3.
    EXPECT_DOUBLE_EQ(Hz("B3"), Hz("Cb4"));
    // A word that is not a note gives 0 instead of throwing: a wrong letter or case, a missing
    // octave, an octave too high, or an accidental after the octave.
    for (const char* word : {"H4", "a4", "C", "C9", "C#", "Cx4", "C4b"})
        EXPECT_EQ(Hz(word), 0) << word;
}

TEST(EffectParsing, LayersTakeTheirSettings) {
    const Effect effect = ParseEffect(R"(
layer sine freq 440 to A5 attack 0.01 hold 0.02 decay 0.1 volume 0.5
layer bell at 0.1 notes C6 E6 step 0.05 lowpass 3000
layer noise highpass 800
)",
                                      "good.sfx");
    ASSERT_EQ(effect.layers.size(), 3u);
    const auto& glide = effect.layers[0];
    EXPECT_EQ(glide.hz, std::vector<double>{440});
    EXPECT_DOUBLE_EQ(glide.glideTo, 880);
    EXPECT_DOUBLE_EQ(glide.glideSeconds, 0.13);  // the whole layer when not given
    // The gate is attack plus hold, 0.01 + 0.02. The decay of 0.1 follows as the release, which
    // makes up the 0.13 above.
    EXPECT_DOUBLE_EQ(glide.gateSeconds, 0.03);
    EXPECT_DOUBLE_EQ(glide.voice.envelope.release, 0.1);
    EXPECT_EQ(glide.volume, 0.5);
    const auto& run = effect.layers[1];
    EXPECT_EQ(run.at, 0.1);
    EXPECT_EQ(run.hz, (std::vector<double>{Hz("C6"), Hz("E6")}));
    EXPECT_EQ(run.step, 0.05);
    EXPECT_EQ(run.voice.lowpass, 3000);
    // A noise has no pitch, yet its list holds one entry of 0 rather than being empty.
    EXPECT_EQ(effect.layers[2].hz, std::vector<double>{0});
    EXPECT_EQ(effect.layers[2].voice.highpass, 800);
}

constexpr const char* kSongHead = "tempo 120\ninstrument lead bell\ninstrument kick kick\n";

// The extension of `file` picks the parser. `says` is only a part of the message, so the wording
// around it is free to change.
struct Broken {
    const char* file;
    std::string text;
    int line;
    const char* says;
};

TEST(SourceErrors, NameTheFileTheLineAndTheFault) {
    const std::string head = kSongHead;  // lines 1 to 3
    const Broken cases[] = {
        {"a.song", head + "banana 3\n", 4, "unknown line 'banana'"},
        {"a.song", head + "tempo 90\n", 4, "'tempo' is given twice"},
        {"a.song", head + "section a\nlead | C4 D4 E4 F4 G4 |\n", 5,
         "bar 1 of 'lead' holds 5 beats; a bar holds 4"},
        {"a.song", head + "section a\nlead | C4:1 | C4:2 |\n", 5, "bar 2 of 'lead' holds 2"},
        {"a.song", head + "section a\nlead | C4:1\n", 5, "ends with '|'"},
        {"a.song", head + "section a\nlead | H4:1 |\n", 5, "'H4' is not a note"},
        {"a.song", head + "section a\nlead | C4:3 C4:4 |\n", 5, "'3' is not a note length"},
        {"a.song", head + "section a\nlead | C4:1@2 |\n", 5, "'velocity' is 2"},
        {"a.song", head + "section a\nlead | x:1 |\n", 5, "'lead' plays notes"},
        {"a.song", head + "section a\nkick | C4:1 |\n", 5, "'kick' has no pitch"},
        {"a.song", head + "section a\nlead | r:2 _:2 |\n", 5, "'_' holds a note on"},
        {"a.song", head + "section a\nbass | C4:1 |\n", 5, "no instrument 'bass'"},
        {"a.song", head + "lead | C4:1 |\n", 4, "belongs in a section"},
        {"a.song", head + "section a\nlead | C4:1 | C4:1 | C4:1 |\nkick | x:1 | x:1 |\n", 6,
         "a shorter track must fit a whole number of times"},
        {"a.song", head + "section a\nplay a\n", 4, "section 'a' has no track lines"},
        {"a.song", head + "section a\nlead | C4:1 |\nplay a b\n", 6, "no section 'b'"},
        {"a.song", head + "section a\nlead | C4:1 |\nmeter 3\n", 6,
         "'meter' must come before the first section"},
        {"a.song", head + "section a\nlead | C4:1 |\n", 6, "plays nothing"},
        {"a.song", "instrument lead bell\nsection a\nlead | C4:1 |\nplay a\n", 5,
         "no 'tempo' line"},
        {"a.song", head + "instrument pad kazoo\n", 4, "unknown timbre 'kazoo'"},
        {"a.song", head + "instrument pad sine volum 0.2\n", 4, "unknown setting 'volum'"},
        {"a.song", head + "instrument pad sine volume 3\n", 4,
         "'volume' is 3; it must be from 0 to 1"},
        {"a.song", head + "instrument pad sine volume loud\n", 4, "wants a number, not 'loud'"},
        {"a.song", head + "instrument pad sine volume 0.1 volume 0.2\n", 4, "given twice"},
        {"a.song", head + "instrument lead sine\n", 4, "already an instrument 'lead'"},
        {"a.song", head + "instrument harp pluck vibrato 5 10\n", 4, "cannot waver"},
        {"b.sfx", "layer sine freq 440\nbeep 3\n", 2, "an effect is made of 'layer' lines"},
        {"b.sfx", "\n# nothing\n", 3, "no 'layer' lines"},
        {"b.sfx", "layer sine decay 0.1\n", 1, "needs its pitch"},
        {"b.sfx", "layer noise freq 440\n", 1, "a noise has no pitch"},
        {"b.sfx", "layer sine notes C5 E5\n", 1, "needs 'step'"},
        {"b.sfx", "layer sine freq C5 step 0.1\n", 1, "give two or more 'notes'"},
        {"b.sfx", "layer sine freq 440 notes C5\n", 1, "not both"},
        {"b.sfx", "layer pluck freq 440 to 880\n", 1, "cannot glide"},
        {"b.sfx", "layer sine freq 440 glide 0.1\n", 1, "give 'to'"},
        {"b.sfx", "layer sine freq loud\n", 1, "neither a note name"},
        {"b.sfx", "layer sine freq 440 attack\n", 1, "'attack' needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            if (std::string(c.file).ends_with(".song"))
                ParseSong(c.text, c.file);
            else
                ParseEffect(c.text, c.file);
            // Reached only when the parser accepted the text. It is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "parsed";
        } catch (const SourceError& e) {
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.line(), c.line) << e.what();
            const std::string what = e.what();
            // The message opens with the position, for example "a.song:4: ", ahead of the fault
            // itself.
            EXPECT_TRUE(what.starts_with(std::string(c.file) + ":" + std::to_string(c.line) + ": "))
                << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

}  // namespace
