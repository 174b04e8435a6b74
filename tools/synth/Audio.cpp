/*
 * Measures the level of a sound and scales it to a wanted one. Both measures turn a linear level
 * into decibels relative to 1.0, with silence at minus infinity. Normalise changes the samples in
 * place, using one gain for the whole sound.
 */
#include "synth/Audio.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace synth {

namespace {

double Rms(const Audio& audio) {
    if (audio.samples.empty()) return 0;
    double sum = 0;
    for (const float s : audio.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(audio.samples.size()));
}

double Dbfs(double level) {
    return level > 0 ? 20 * std::log10(level) : -std::numeric_limits<double>::infinity();
}

}  // namespace

double RmsDbfs(const Audio& audio) { return Dbfs(Rms(audio)); }

double PeakDbfs(const Audio& audio) {
    float peak = 0;
    for (const float s : audio.samples) peak = std::max(peak, std::abs(s));
    return Dbfs(peak);
}

void Normalise(Audio& audio, double rmsDbfs, double ceilingDbfs) {
    const double rms = Rms(audio);
    // A silent or empty sound has no level to divide by.
    if (rms == 0) return;
    // For -20 dBFS the target is 0.1, so a sound at 0.05 gets a gain of 2.
    const double gain = std::pow(10.0, rmsDbfs / 20) / rms;
    const double ceiling = std::pow(10.0, ceilingDbfs / 20);
    const double knee = 0.5;
    for (float& s : audio.samples) {
        const double x = s * gain;
        const double a = std::abs(x);
        // Above the knee a soft curve that meets the straight line smoothly and never
        // reaches the ceiling: peaks are rounded, not cut.
        const double y =
            a <= knee ? a : knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
        s = static_cast<float>(std::copysign(y, x));
    }
}

}  // namespace synth
