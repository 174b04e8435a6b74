// Scene files from a fuzzer, loaded and woken for a few frames among the game's content.
// Input: the scene's name on the first line (a shipped one picks its scene class), then the
// scene file.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/GameTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::testing::Driver& game = [&]() -> engine::testing::Driver& {
        RegisterGameTypes();
        return fuzz::Game(engine::DevelopmentAssets());
    }();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t line = std::min(input.find('\n'), input.size());
    std::string name(input.substr(0, line));
    const bool plain = !name.empty() && name.size() < 40 &&
                       std::all_of(name.begin(), name.end(),
                                   [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (!plain) name = "Fuzz";
    const auto file = fuzz::Scratch() / (name + ".scene.json");
    fuzz::Write(file, input.substr(std::min(line + 1, input.size())));
    fuzz::KeepsTheRule([&] {
        game.LoadSceneFile(file);
        game.Step(4);
    });
    return 0;
}
