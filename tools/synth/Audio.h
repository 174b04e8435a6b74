#pragma once

#include <cstddef>
#include <vector>

namespace synth {

// Sound at 44.1 kHz as floats in -1..1, channels interleaved.
struct Audio {
    int channels = 1;
    std::vector<float> samples;

    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

double RmsDbfs(const Audio& audio);
double PeakDbfs(const Audio& audio);

// Scales to `rmsDbfs` and rounds off the rare peaks above half scale so that nothing
// reaches `ceilingDbfs`. Silence stays silence.
void Normalise(Audio& audio, double rmsDbfs, double ceilingDbfs);

}  // namespace synth
