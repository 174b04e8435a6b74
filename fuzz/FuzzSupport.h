// What the content fuzzers share: a headless runtime over the game's content, a scratch copy
// of the asset folders to put a fuzzed file into, and the rule every loader keeps.
#pragma once

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/content/ContentError.h"
#include "engine/content/JsonError.h"
#include "engine/core/RuntimeOptions.h"
#include "engine/testing/Driver.h"

namespace fuzz {

namespace fs = std::filesystem;

// The build's made content (sheets, cuts, sounds): ICECREAM_FUZZ_BUILT_ASSETS, or this build's.
inline fs::path BuiltAssets() {
    const char* given = std::getenv("ICECREAM_FUZZ_BUILT_ASSETS");
    return given && *given ? fs::path(given) : engine::DevelopmentBuiltAssets();
}

// A folder of the process's own, removed when it exits. Its name is a plain array: an exit
// handler must not read a path destroyed before it runs.
inline fs::path Scratch() {
    static char name[] = "/tmp/icecream-fuzz-XXXXXX";
    static const bool made = [] {
        if (!mkdtemp(name)) std::abort();
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(name, ignored);
        });
        return true;
    }();
    (void)made;
    return fs::path(name);
}

// `to` shows everything of `from` through links, except along `open` (a path relative to
// `from`): its folders are real ones, so the harness can write the file at its end.
inline void Mirror(const fs::path& from, const fs::path& to, const fs::path& open) {
    fs::create_directories(to);
    const fs::path first = open.empty() ? fs::path() : *open.begin();
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        if (name == first) {
            const fs::path rest = open.lexically_relative(first);
            if (entry.is_directory() && !rest.empty() && rest != ".")
                Mirror(entry, to / name, rest);
            continue;
        }
        if (!fs::exists(to / name)) fs::create_symlink(entry.path(), to / name);
    }
}

inline void Write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A headless runtime with its content in `assets`, made once per process.
inline engine::testing::Driver& Game(const fs::path& assets) {
    static engine::testing::Driver* game = [&] {
        spdlog::set_level(spdlog::level::off);  // every broken input logs lines
        engine::RuntimeOptions options = engine::testing::Driver::Headless();
        options.assets = assets;
        options.builtAssets = BuiltAssets();
        options.seed = 1;
        return new engine::testing::Driver(options);
    }();
    return *game;
}

// A broken content file is an error naming the file; anything else that escapes is a fault.
inline void KeepsTheRule(const std::function<void()>& load) {
    try {
        load();
    } catch (const engine::ContentError&) {
    } catch (const engine::JsonError&) {
    } catch (const std::exception& e) {
        std::fprintf(stderr, "not a content error: %s\n", e.what());
        std::abort();
    }
}

}  // namespace fuzz
