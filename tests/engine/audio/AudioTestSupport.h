#pragma once

#include <SDL_mixer.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/RuntimeOptions.h"

extern char** environ;

namespace audio_test {

// A mono 16-bit 44.1 kHz sine tone, written by hand so tests need no tool.
inline void WriteToneWav(const std::filesystem::path& file, float seconds, float hz = 440) {
    constexpr std::uint32_t kRate = 44100;
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(
            12000 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
    const std::uint32_t dataBytes = frames * 2;
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<char*>(&v), 2); };
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    u32(out, 36 + dataBytes);
    out << "WAVEfmt ";
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, kRate);
    u32(out, kRate * 2);
    u16(out, 2);
    u16(out, 16);
    out << "data";
    u32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// Runs sox with these arguments (no shell); true when it succeeded.
inline bool RunSox(std::vector<std::string> args) {
    args.insert(args.begin(), "sox");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "sox", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline engine::RuntimeOptions HeadlessWithAssets(const std::filesystem::path& root) {
    engine::RuntimeOptions o;
    o.headless = true;
    o.assets = root;
    o.dataDir = root / "data";
    return o;
}

// Mixer channels now playing this clip: what is really sounding, whatever the engine thinks.
inline std::vector<int> ChannelsPlaying(const engine::AudioClip& clip) {
    std::vector<int> out;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == clip.chunk()) out.push_back(ch);
    return out;
}

// The device plays in real time: polls until `done`, giving up after `limit`.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace audio_test
