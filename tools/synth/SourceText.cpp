/*
 * Holds what both parsers share: cutting text into numbered lines of words, reading numbers,
 * pitches and settings out of those words, and reporting mistakes. SplitSource runs first; the
 * parsers then hand the words of a line to ReadSettings, which passes each setting's values to its
 * reader. Mistakes end in Where::Fail, which throws with the file and the current line, so code
 * after a failed check does not run.
 */
#include "synth/SourceText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "synth/SourceError.h"

namespace synth {

std::vector<SourceLine> SplitSource(std::string_view text) {
    std::vector<SourceLine> lines;
    int number = 0;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        SourceLine out{number, {}};
        std::string word;
        auto flush = [&] {
            if (!word.empty()) out.words.push_back(std::move(word));
            word.clear();
        };
        for (char c : line) {
            if (c == '#' && word.empty()) break;  // F#4 is a note, not a comment
            if (c == ' ' || c == '\t' || c == '\r') {
                flush();
            } else if (c == '|') {
                // A bar line is a word even without spaces: "C4|D4" gives three words.
                flush();
                out.words.emplace_back("|");
            } else {
                word += c;
            }
        }
        flush();
        // Empty and comment lines are dropped but still counted, so each kept line has at least
        // one word and its true number.
        if (!out.words.empty()) lines.push_back(std::move(out));
    }
    return lines;
}

void Where::Fail(const std::string& problem) const { throw SourceError(file, line, problem); }

double Where::Number(const std::string& setting, const std::vector<std::string>& values, double min,
                     double max) const {
    if (values.size() != 1) Fail("'" + setting + "' takes one number");
    return Number(setting, values.front(), min, max);
}

double Where::Number(const std::string& setting, const std::string& word, double min,
                     double max) const {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number, so "5s" fails. from_chars also reads "nan", which would
    // slip through the range check because its comparisons are false.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
        Fail("'" + setting + "' wants a number, not '" + word + "'");
    if (value < min || value > max) {
        char range[96];
        std::snprintf(range, sizeof range, "from %g to %g", min, max);
        Fail("'" + setting + "' is " + word + "; it must be " + range);
    }
    return value;
}

double Where::Frequency(const std::string& setting, const std::string& word) const {
    // Note names come first, and the 20 Hz limit does not apply to them: C0, about 16.35 Hz, is
    // accepted.
    if (const double hz = NoteFrequency(word); hz > 0) return hz;
    if (word.empty() || !(std::isdigit(static_cast<unsigned char>(word.front()))))
        Fail("'" + word + "' is neither a note name (C4, F#5, Bb3) nor a frequency in Hz");
    return Number(setting, word, 20, 16000);
}

void ReadSettings(const Where& where, const std::vector<std::string>& words, size_t first,
                  const std::map<std::string, SettingReader>& settings) {
    std::set<std::string> seen;
    size_t i = first;
    while (i < words.size()) {
        const std::string& name = words[i];
        const auto reader = settings.find(name);
        if (reader == settings.end()) {
            std::string known;
            for (const auto& [key, _] : settings) known += (known.empty() ? "" : ", ") + key;
            where.Fail("unknown setting '" + name + "'; known: " + known);
        }
        if (!seen.insert(name).second) where.Fail("'" + name + "' is given twice");
        std::vector<std::string> values;
        // Values run up to the next known setting name: "notes C4 E4 step 0.1" gives 'notes' two
        // values.
        for (++i; i < words.size() && !settings.contains(words[i]); ++i) values.push_back(words[i]);
        if (values.empty()) where.Fail("'" + name + "' needs a value");
        reader->second(values);
    }
}

// Returns 0 for anything that is not a note, a value no real note can give.
double NoteFrequency(std::string_view name) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G') return 0;
    int semitone = kSemitoneOfLetter[name.front() - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    if (error != std::errc{} || end != name.data() + name.size() || i == name.size() ||
        octave < 0 || octave > 8)
        return 0;
    // A4 is (4 + 1) * 12 + 9 = 69, which gives 440 Hz. Cb4 has semitone -1 and comes out as 59,
    // the same as B3.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace synth
