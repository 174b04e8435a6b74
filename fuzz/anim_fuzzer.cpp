// Animation clips and controllers from a fuzzer, each state played for a few frames on an
// object that has every part the clip animates. Input: a clip file, or a controller file,
// a line "%%", then a clip file (the controller's clip "Fuzz").
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The newlines belong to the mark, so a "%%" inside a line does not split the input. The first
// match counts: "A\n%%\nB" gives controller "A" and clip "B".
constexpr std::string_view kSeparator = "\n%%\n";

// The object at `path` under `root`, made with a sprite renderer when missing.
void Ensure(engine::GameObject& root, const std::string& path) {
    engine::Transform* at = &root.transform();
    std::size_t from = 0;
    // "a/b" takes two rounds: from 0 finds "a", from 2 finds "b", and 4 is past the size of 3. An
    // empty path means the root itself and makes nothing.
    while (from <= path.size() && !path.empty()) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, to - from);
        engine::Transform* child = at->Find(name);
        if (!child) {
            auto* made = engine::GameObject::Create(name, at);
            made->AddComponent<engine::SpriteRenderer>();
            child = &made->transform();
        }
        at = child;
        from = to + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto root = fuzz::Scratch() / "assets";
    // The tree must stand before the runtime is made over it. Keeping the clip's path open makes
    // "anim" a real folder, so the controller written beside the clip does not land in the source
    // assets through a link.
    static engine::testing::Driver& game = [&]() -> engine::testing::Driver& {
        fuzz::Mirror(engine::DevelopmentAssets(), root, "anim/Fuzz.anim.json");
        engine::RegisterAnimTypes();
        return fuzz::Game(root);
    }();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find(kSeparator);
    const std::string_view controller =
        split == std::string_view::npos
            ? R"({"default": "Play", "states": [{"name": "Play", "clip": "Fuzz"}]})"
            : input.substr(0, split);
    const std::string_view clip =
        split == std::string_view::npos ? input : input.substr(split + kSeparator.size());
    fuzz::Write(root / "anim" / "Fuzz.anim.json", clip);
    fuzz::Write(root / "anim" / "Fuzz.controller.json", controller);
    auto& animation = game.runtime().animation();
    // The runtime outlives the input, so whatever the last one left under "Fuzz" is dropped before
    // Load; the files just written are to be read, not an earlier result.
    animation.clips().erase("Fuzz");
    animation.controllers().erase("Fuzz");

    fuzz::KeepsTheRule([&] {
        const auto loaded = engine::AnimatorController::Load("Fuzz");
        auto* actor = engine::GameObject::Create("Actor");
        actor->AddComponent<engine::SpriteRenderer>();
        // Curve paths come from the loaded clips, so the parts are made after the load but before
        // the animator gets its controller.
        for (const auto& state : loaded->states())
            for (const auto& curve : state.clip->curves()) Ensure(*actor, curve.path);
        auto* animator = actor->AddComponent<engine::Animator>();
        animator->SetController(loaded);
        for (const auto& state : loaded->states()) {
            animator->Play(state.name, -1, 0);
            game.Step(3);
        }
        engine::Destroy(actor);
        game.Step(1);
    });
    return 0;
}
