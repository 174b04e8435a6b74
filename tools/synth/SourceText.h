#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

// One line of a source that says something, split into words. A word starting with '#'
// starts a comment (F#4 is a note); '|' is always a word of its own.
struct SourceLine {
    int number = 0;
    std::vector<std::string> words;
};

std::vector<SourceLine> SplitSource(std::string_view text);

// Where a parser is, so that every complaint names the file and the line.
struct Where {
    std::string file;
    int line = 0;

    [[noreturn]] void Fail(const std::string& problem) const;

    // The one number `values` holds, within [min, max]; `setting` names it in complaints.
    double Number(const std::string& setting, const std::vector<std::string>& values, double min,
                  double max) const;
    double Number(const std::string& setting, const std::string& word, double min,
                  double max) const;
    // A frequency given in hertz ("440") or as a note name ("A4").
    double Frequency(const std::string& setting, const std::string& word) const;
};

// "setting value..." pairs after the first `first` words of a line: each word that names a
// setting starts one, and the words up to the next setting are its values.
using SettingReader = std::function<void(const std::vector<std::string>& values)>;
void ReadSettings(const Where& where, const std::vector<std::string>& words, size_t first,
                  const std::map<std::string, SettingReader>& settings);

// The frequency of a note name such as "C4", "F#5" or "Bb3" (A4 = 440 Hz), or 0 when the
// word is not one.
double NoteFrequency(std::string_view name);

}  // namespace synth
