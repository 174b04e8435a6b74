// icecream-synth: renders one sound source (a .song or a .sfx, see assets/audio/README.md)
// into a 16-bit 44.1 kHz WAV file. The build runs it for every source.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "synth/Render.h"
#include "synth/WavFile.h"

int main(int argc, char** argv) {
    CLI::App app{"Render a song or a sound-effect recipe into a WAV file"};
    std::filesystem::path source, output;
    app.add_option("SOURCE", source, "The .song or .sfx file")->required();
    app.add_option("OUTPUT", output, "The .wav file to write")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        synth::WriteWav(output, synth::Synthesise(source));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "icecream-synth: %s\n", e.what());
        return 1;
    }
}
