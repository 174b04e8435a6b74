// Object templates from a fuzzer: read among the game's templates, instantiated into the
// running scene and woken for a few frames.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "app/GameTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::testing::Driver& game = [&]() -> engine::testing::Driver& {
        RegisterGameTypes();
        return fuzz::Game(engine::DevelopmentAssets());
    }();
    const auto root = fuzz::Scratch() / "assets";
    fuzz::Write(root / "Resources" / "Fuzz" / "Template.prefab.json",
                std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::KeepsTheRule([&] {
        // Fresh each time: templates are cached by path, with those they contain.
        engine::Resources resources({root, engine::DevelopmentAssets(), fuzz::BuiltAssets()});
        engine::GameObject* original = resources.LoadTemplate("Fuzz/Template");
        engine::GameObject* copy = engine::Instantiate(*original);
        game.Step(3);
        engine::Destroy(copy);
        game.Step(1);
    });
    return 0;
}
