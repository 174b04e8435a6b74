/*
 * Turns the text of a song into a flat list of notes with their places in beats. SongParser takes
 * one line at a time: instruments go straight into the song, track lines fill the open section,
 * and 'play' copies finished sections one after another onto the song's end. A section is finished
 * by CloseSection, which must run before Play because it sets the section's length and checks that
 * shorter tracks fit it. Order matters in the source too: an instrument or section must be defined
 * before a line uses it. The first mistake throws, with the line held in where_.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "synth/Song.h"
#include "synth/SourceText.h"

namespace synth {

namespace {

// Slack for comparing sums of beats and repeat counts, far below the shortest note, 0.125 beats,
// so a bar that lacks one cannot pass.
constexpr double kEpsilon = 1e-9;

std::string Show(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A note placed from the start of its section; Play adds where the section falls in the song.
struct TrackNote {
    double beat = 0;
    double beats = 0;
    double hz = 0;
    double velocity = 1;
};

// What one instrument plays in a section. Further lines for the same instrument go on where the
// last one stopped, so the position, the note length and the held notes live here, not in
// TrackLine.
struct Track {
    size_t instrument = 0;
    int line = 0;
    std::vector<TrackNote> notes;
    double beats = 0;
    int bars = 0;
    double noteBeats = 1;              // a note without a length takes the one before it
    // Indices, not pointers: notes may move as the vector grows.
    std::vector<size_t> lastSounding;  // what '_' holds on
};

struct Section {
    std::string name;
    int line = 0;
    std::vector<Track> tracks;
    double beats = 0;
};

// "4" a quarter note, "8." a dotted eighth: the length in beats.
std::optional<double> NoteLength(std::string_view word) {
    const bool dotted = !word.empty() && word.back() == '.';
    if (dotted) word.remove_suffix(1);
    // "8." has lost its dot here and gives 4 / 8 * 1.5 = 0.75 beats. The text must match exactly,
    // so "08" is refused.
    for (const int division : {1, 2, 4, 8, 16, 32})
        if (word == std::to_string(division)) return 4.0 / division * (dotted ? 1.5 : 1.0);
    return std::nullopt;
}

class SongParser {
public:
    explicit SongParser(const std::string& file) { where_.file = file; }

    Song Parse(std::string_view text) {
        for (const auto& line : SplitSource(text)) {
            where_.line = line.number;
            Statement(line.words);
        }
        // From here errors concern the whole text, so they name its last line. CloseSection is
        // needed for a section that no other 'section' or 'play' line follows.
        where_.line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        CloseSection();
        // The accepted range starts at 40, so 0 means the line is missing.
        if (song_.tempo == 0) where_.Fail("the song has no 'tempo' line");
        if (song_.beats == 0)
            where_.Fail("the song plays nothing: add a 'play' line naming its sections");
        return std::move(song_);
    }

private:
    void Statement(const std::vector<std::string>& words) {
        const std::string& keyword = words[0];
        // Tested before the keywords, so an instrument may be called 'loop' and still have track
        // lines.
        if (words.size() >= 2 && words[1] == "|") return TrackLine(words);
        if (keyword == "tempo") {
            Once(tempoSeen_, "tempo");
            song_.tempo = where_.Number("tempo", Values(words), 40, 240);
        } else if (keyword == "meter") {
            Once(meterSeen_, "meter");
            // Bars are checked against the meter as they are read; a later change would leave
            // earlier sections with bars of the old length.
            if (!sections_.empty()) where_.Fail("'meter' must come before the first section");
            const double meter = where_.Number("meter", Values(words), 2, 7);
            if (meter != std::floor(meter)) where_.Fail("'meter' counts whole beats a bar");
            song_.meter = static_cast<int>(meter);
        } else if (keyword == "loop") {
            Once(loopSeen_, "loop");
            if (words.size() != 2 || (words[1] != "yes" && words[1] != "no"))
                where_.Fail("'loop' is yes or no");
            song_.loop = words[1] == "yes";
        } else if (keyword == "echo") {
            Once(echoSeen_, "echo");
            if (words.size() != 3) where_.Fail("'echo' takes its delay in beats and its feedback");
            song_.echoBeats = where_.Number("echo delay", words[1], 0.125, 4);
            song_.echoFeedback = where_.Number("echo feedback", words[2], 0, 0.8);
        } else if (keyword == "instrument") {
            InstrumentLine(words);
        } else if (keyword == "section") {
            CloseSection();
            if (words.size() != 2) where_.Fail("'section' takes one name");
            if (FindSection(words[1])) where_.Fail("there is already a section '" + words[1] + "'");
            sections_.push_back({words[1], where_.line, {}, 0});
            open_ = true;
        } else if (keyword == "play") {
            CloseSection();
            if (words.size() < 2) where_.Fail("'play' names the sections to play, in order");
            for (size_t i = 1; i < words.size(); ++i) Play(words[i]);
        } else {
            where_.Fail("unknown line '" + keyword +
                        "'; a song has tempo, meter, loop, echo, instrument, section, play and "
                        "track lines (NAME | notes |)");
        }
    }

    std::vector<std::string> Values(const std::vector<std::string>& words) const {
        return {words.begin() + 1, words.end()};
    }

    void Once(bool& seen, const char* keyword) {
        if (seen) where_.Fail(std::string("'") + keyword + "' is given twice");
        seen = true;
    }

    void InstrumentLine(const std::vector<std::string>& words) {
        if (words.size() < 3) where_.Fail("'instrument' takes a name and a timbre");
        const std::string& name = words[1];
        for (const auto& i : song_.instruments)
            if (i.name == name) where_.Fail("there is already an instrument '" + name + "'");
        const auto timbre = TimbreNamed(words[2]);
        if (!timbre) where_.Fail("unknown timbre '" + words[2] + "'; known: " + KnownTimbres());
        // Starts from the timbre's defaults; a setting in the line overwrites only its own field.
        Instrument in{name, DefaultVoice(*timbre)};
        auto& e = in.voice.envelope;
        auto number = [&](double& field, const char* setting, double min, double max) {
            return [&field, setting, min, max, this](const std::vector<std::string>& v) {
                field = where_.Number(setting, v, min, max);
            };
        };
        ReadSettings(where_, words, 3,
                     {{"volume", number(in.volume, "volume", 0, 1)},
                      {"pan", number(in.pan, "pan", -1, 1)},
                      {"echo", number(in.echo, "echo", 0, 1)},
                      {"attack", number(e.attack, "attack", 0.001, 5)},
                      {"decay", number(e.decay, "decay", 0.001, 10)},
                      {"sustain", number(e.sustain, "sustain", 0, 1)},
                      {"release", number(e.release, "release", 0.005, 10)},
                      {"lowpass", number(in.voice.lowpass, "lowpass", 100, 20000)},
                      {"highpass", number(in.voice.highpass, "highpass", 20, 10000)},
                      {"vibrato", [&](const std::vector<std::string>& v) {
                           if (!CanBend(*timbre))
                               where_.Fail("a " + words[2] + " cannot waver: no vibrato");
                           if (v.size() != 2)
                               where_.Fail("'vibrato' takes a rate in Hz and a depth in cents");
                           in.voice.vibratoRate = where_.Number("vibrato rate", v[0], 0.1, 12);
                           in.voice.vibratoCents = where_.Number("vibrato depth", v[1], 0, 100);
                       }}});
        song_.instruments.push_back(std::move(in));
    }

    void TrackLine(const std::vector<std::string>& words) {
        if (!open_) where_.Fail("a track line belongs in a section: put 'section NAME' above it");
        const std::string& name = words[0];
        const auto instrument = std::find_if(song_.instruments.begin(), song_.instruments.end(),
                                             [&](const Instrument& i) { return i.name == name; });
        if (instrument == song_.instruments.end())
            where_.Fail("no instrument '" + name + "': add an 'instrument' line for it first");
        // The closing '|' makes the loop below check the last bar too; without it leftover beats
        // would go unnoticed.
        if (words.size() < 3 || words.back() != "|")
            where_.Fail("a track line ends with '|', closing its last bar");
        // Kept as an index because a later 'instrument' line may move the vector's elements.
        const auto index = static_cast<size_t>(instrument - song_.instruments.begin());
        auto& tracks = sections_.back().tracks;
        auto track = std::find_if(tracks.begin(), tracks.end(),
                                  [&](const Track& t) { return t.instrument == index; });
        if (track == tracks.end()) {
            Track fresh;
            fresh.instrument = index;
            fresh.line = where_.line;
            tracks.push_back(std::move(fresh));
            track = tracks.end() - 1;
        }
        const bool pitched = IsPitched(instrument->voice.timbre);
        double barBeats = 0;
        for (size_t i = 2; i < words.size(); ++i) {
            if (words[i] == "|") {
                // Counted before the check so that the message numbers bars from 1, on through the
                // track's earlier lines in the section.
                ++track->bars;
                if (std::abs(barBeats - song_.meter) > kEpsilon)
                    where_.Fail("bar " + std::to_string(track->bars) + " of '" + name + "' holds " +
                                Show(barBeats) + " beats; a bar holds " +
                                std::to_string(song_.meter));
                barBeats = 0;
                continue;
            }
            const double beats = Note(*track, words[i], name, pitched);
            track->beats += beats;
            barBeats += beats;
        }
    }

    // Reads one "pitch[:length][@velocity]" word into the track; returns its length in beats.
    double Note(Track& track, const std::string& word, const std::string& name, bool pitched) {
        std::string_view rest = word;
        double velocity = 1;
        if (const size_t at = rest.find('@'); at != std::string_view::npos) {
            velocity = where_.Number("velocity", std::string(rest.substr(at + 1)), 0.01, 1);
            rest = rest.substr(0, at);
        }
        if (const size_t colon = rest.find(':'); colon != std::string_view::npos) {
            const auto length = NoteLength(rest.substr(colon + 1));
            if (!length)
                where_.Fail("'" + std::string(rest.substr(colon + 1)) +
                            "' is not a note length: use 1, 2, 4, 8, 16 or 32, with an "
                            "optional dot");
            track.noteBeats = *length;
            rest = rest.substr(0, colon);
        }
        const double beats = track.noteBeats;
        if (rest == "r") {
            // After a rest there is nothing to hold, so a '_' that follows fails.
            track.lastSounding.clear();
        } else if (rest == "_") {
            if (track.lastSounding.empty())
                where_.Fail("'_' holds a note on, but no note sounds just before it");
            // Lengthens every note of a chord and adds none: "C4+E4:4 _:2" leaves two notes of 3
            // beats each. Bar lines do not clear the list, so a note can be held across them.
            for (const size_t n : track.lastSounding) track.notes[n].beats += beats;
        } else if (rest == "x") {
            if (pitched) where_.Fail("'" + name + "' plays notes: write C4, F#5, Bb3, not 'x'");
            // Taken before push_back, when the size is the index the new note will get.
            track.lastSounding = {track.notes.size()};
            track.notes.push_back({track.beats, beats, 0, velocity});
        } else {
            if (!pitched) where_.Fail("'" + name + "' has no pitch: write x for a hit");
            track.lastSounding.clear();
            size_t start = 0;
            // The bound is <= so that an empty pitch, as at the end of "C4+", is still looked at
            // and refused.
            while (start <= rest.size()) {
                const size_t plus = std::min(rest.find('+', start), rest.size());
                const std::string_view pitch = rest.substr(start, plus - start);
                const double hz = NoteFrequency(pitch);
                if (hz == 0)
                    where_.Fail("'" + std::string(pitch) +
                                "' is not a note: write C4, F#5, Bb3, r (a rest), _ (hold "
                                "on) or x (a hit)");
                track.lastSounding.push_back(track.notes.size());
                // track.beats moves on only after Note returns, so the notes of a chord start
                // together.
                track.notes.push_back({track.beats, beats, hz, velocity});
                start = plus + 1;
            }
        }
        return beats;
    }

    void CloseSection() {
        // Called from several places; once a section is closed, further calls do nothing.
        if (!open_) return;
        open_ = false;
        Section& s = sections_.back();
        if (s.tracks.empty()) {
            where_.line = s.line;
            where_.Fail("section '" + s.name + "' has no track lines");
        }
        for (const auto& t : s.tracks) s.beats = std::max(s.beats, t.beats);
        for (const auto& t : s.tracks) {
            // t.beats is above 0, since a track line is accepted only with at least one full bar.
            // In a section of 8 beats a track of 4 fits 2 times; 3 bars against 4 give 1.33 and
            // fail.
            const double times = s.beats / t.beats;
            if (std::abs(times - std::round(times)) > kEpsilon) {
                where_.line = t.line;
                where_.Fail("'" + song_.instruments[t.instrument].name + "' plays " +
                            std::to_string(t.bars) + " bars in section '" + s.name +
                            "', which is " + Show(s.beats / song_.meter) +
                            " bars long: a shorter track must fit a whole number of times");
            }
        }
    }

    const Section* FindSection(const std::string& name) const {
        for (const auto& s : sections_)
            if (s.name == name) return &s;
        return nullptr;
    }

    void Play(const std::string& name) {
        const Section* section = FindSection(name);
        if (!section) where_.Fail("no section '" + name + "' above this line");
        for (const auto& t : section->tracks) {
            // Rounded, since a plain cast would turn 2.9999 into 2.
            const auto times = static_cast<int>(std::round(section->beats / t.beats));
            // A note's place is the song's length so far, plus the earlier repeats, plus its own
            // beat: 16 + 1 * 4 + 2 = 22. Notes end up grouped by track, not sorted by time;
            // RenderSong mixes each at its own start and needs no order.
            for (int r = 0; r < times; ++r)
                for (const auto& n : t.notes)
                    song_.notes.push_back({t.instrument, song_.beats + r * t.beats + n.beat,
                                           n.beats, n.hz, n.velocity});
        }
        song_.beats += section->beats;
    }

    Where where_;
    Song song_;
    std::vector<Section> sections_;
    // True while the last section takes track lines; its length is final once this is false.
    bool open_ = false;
    // The song's defaults, such as a meter of 4, look the same as given values, so finding repeats
    // needs flags.
    bool tempoSeen_ = false, meterSeen_ = false, loopSeen_ = false, echoSeen_ = false;
};

}  // namespace

Song ParseSong(std::string_view text, const std::string& file) {
    return SongParser(file).Parse(text);
}

}  // namespace synth
