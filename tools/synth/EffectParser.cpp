/*
 * Turns the text of an effect recipe into layers ready to render. ParseEffect walks the lines that
 * SplitSource leaves, and ReadLayer makes one layer of each: it starts from the timbre's default
 * voice, lets ReadSettings hand the values to small readers, then checks how the settings fit
 * together. The first mistake throws through Where, so no half-read effect is returned. The line
 * in Where must be set before a line is read, because errors quote it.
 */
#include <algorithm>

#include "synth/Effect.h"
#include "synth/SourceText.h"

namespace synth {

namespace {

EffectLayer ReadLayer(const Where& where, const std::vector<std::string>& words) {
    if (words.size() < 2) where.Fail("'layer' takes a timbre and its settings");
    const auto timbre = TimbreNamed(words[1]);
    if (!timbre) where.Fail("unknown timbre '" + words[1] + "'; known: " + KnownTimbres());
    EffectLayer layer;
    layer.voice = DefaultVoice(*timbre);
    double attack = 0.005, hold = 0, decay = 0.15;
    std::vector<double> notes;
    bool freqGiven = false, glideGiven = false;
    // Makes a reader that checks a number and stores it straight into the given field. It keeps a
    // reference, so it must run before ReadLayer returns, as it does inside ReadSettings.
    auto number = [&](double& field, const char* setting, double min, double max) {
        return [&field, setting, min, max, &where](const std::vector<std::string>& v) {
            field = where.Number(setting, v, min, max);
        };
    };
    // 'freq' and 'notes' add to the same list, so giving both shows up later as more than one
    // note.
    auto pitch = [&](const char* setting, bool many) {
        return [&, setting, many](const std::vector<std::string>& v) {
            if (!IsPitched(*timbre))
                where.Fail("a " + words[1] + " has no pitch: no '" + setting + "'");
            if (!many && v.size() != 1) where.Fail(std::string("'") + setting + "' takes one");
            for (const auto& word : v) notes.push_back(where.Frequency(setting, word));
        };
    };
    ReadSettings(where, words, 2,
                 {{"at", number(layer.at, "at", 0, 3)},
                  {"freq",
                   [&](const std::vector<std::string>& v) {
                       freqGiven = true;
                       pitch("freq", false)(v);
                   }},
                  {"notes", pitch("notes", true)},
                  {"step", number(layer.step, "step", 0.005, 1)},
                  {"to",
                   [&](const std::vector<std::string>& v) {
                       if (!CanBend(*timbre))
                           where.Fail("a " + words[1] + " cannot glide: no 'to'");
                       if (v.size() != 1) where.Fail("'to' takes one frequency");
                       layer.glideTo = where.Frequency("to", v[0]);
                   }},
                  {"glide",
                   [&](const std::vector<std::string>& v) {
                       glideGiven = true;
                       layer.glideSeconds = where.Number("glide", v, 0.001, 3);
                   }},
                  {"attack", number(attack, "attack", 0.001, 2)},
                  {"hold", number(hold, "hold", 0, 3)},
                  {"decay", number(decay, "decay", 0.005, 3)},
                  {"volume", number(layer.volume, "volume", 0, 1)},
                  {"lowpass", number(layer.voice.lowpass, "lowpass", 100, 20000)},
                  {"highpass", number(layer.voice.highpass, "highpass", 20, 10000)},
                  {"vibrato", [&](const std::vector<std::string>& v) {
                       if (!CanBend(*timbre))
                           where.Fail("a " + words[1] + " cannot waver: no vibrato");
                       if (v.size() != 2)
                           where.Fail("'vibrato' takes a rate in Hz and a depth in cents");
                       layer.voice.vibratoRate = where.Number("vibrato rate", v[0], 0.1, 30);
                       layer.voice.vibratoCents = where.Number("vibrato depth", v[1], 0, 1200);
                   }}});

    // These checks wait until the whole line is read, since settings may come in any order.
    if (IsPitched(*timbre) && notes.empty())
        where.Fail("a " + words[1] + " layer needs its pitch: 'freq' or 'notes'");
    if (freqGiven && notes.size() > 1)
        where.Fail("give the pitch by 'freq' or by 'notes', not both");
    if (layer.glideTo > 0 && !freqGiven) where.Fail("'to' glides from 'freq': give 'freq'");
    if (glideGiven && layer.glideTo == 0) where.Fail("'glide' times a glide: give 'to'");
    // A step of 0 can only mean that none was given: the reader accepts nothing below 0.005.
    if (notes.size() > 1 && layer.step == 0)
        where.Fail("a run of notes needs 'step', the seconds from one to the next");
    if (notes.size() <= 1 && layer.step > 0)
        where.Fail("'step' spaces a run of notes: give two or more 'notes'");

    // An unpitched layer still gets one entry, or RenderEffect would loop over no notes and leave
    // it silent.
    layer.hz = notes.empty() ? std::vector<double>{0} : notes;
    // Full sustain holds the level through the gate; the recipe's 'decay' is the release after it.
    layer.voice.envelope = {attack, 0.001, 1, decay};
    layer.gateSeconds = attack + hold;
    // Without 'glide' the slide takes the whole sound: 0.005 + 0 + 0.15 = 0.155 seconds with the
    // default times.
    if (layer.glideTo > 0 && !glideGiven) layer.glideSeconds = attack + hold + decay;
    return layer;
}

}  // namespace

Effect ParseEffect(std::string_view text, const std::string& file) {
    Where where{file, 1};
    Effect effect;
    for (const auto& line : SplitSource(text)) {
        where.line = line.number;
        if (line.words[0] != "layer")
            where.Fail("unknown line '" + line.words[0] + "'; an effect is made of 'layer' lines");
        effect.layers.push_back(ReadLayer(where, line.words));
    }
    if (effect.layers.empty()) {
        where.line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        where.Fail("the effect has no 'layer' lines");
    }
    return effect;
}

}  // namespace synth
