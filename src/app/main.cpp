// The icecream program: parses the command line, builds the runtime, runs the loop.
#include <malloc.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/AssetFolders.h"
#include "app/CommandLine.h"
#include "app/GameTypes.h"
#include "app/sandbox/SandboxBehaviours.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/services/Application.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Logging.h"
#include "engine/services/OfferWallEventLog.h"
#include "engine/services/Platform.h"

int main(int argc, char** argv) {
#ifdef M_MMAP_THRESHOLD
    // Pictures are large buffers that live for a scene: served by mmap, each goes back to the
    // system when freed, instead of staying in a heap the next scene's pictures fragment (a
    // stage after the map held 10 MB more). A fixed threshold also keeps glibc from raising
    // it past a picture's size after the first such free.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // SDL_mixer and its decoders' libraries load on another thread while the game starts.
    engine::PreloadMixer();
    // Held by the loop: in a page it runs on after main has gone.
    auto cli = std::make_shared<CommandLine>();
    CLI::App parser{"Ice-cream shop"};
    cli->Declare(parser);
    CLI11_PARSE(parser, argc, argv);

    if (!cli->options.headless && !engine::platform::DisplayAvailable()) {
        std::fprintf(stderr,
                     "icecream: no display found; run with --headless to play without one\n");
        return 2;
    }
    try {
        FindAssetFolders(cli->options, cli->assets);
        cli->options.dataDir = engine::ResolveDataFolder(cli->dataDir);
        engine::InitLogging(cli->options.dataDir);
        if (cli->options.headless)
            engine::Application::SetUrlOpener([](const std::string& address) {
                spdlog::info("open url {}", address);
                return true;
            });
        auto offerWall =
            std::make_unique<engine::OfferWallEventLog>(cli->options.dataDir / "offerwall.log");
        const std::string offerWallPath = offerWall->path().string();
        engine::OfferWall::SetCurrent(std::move(offerWall));
        RegisterSandboxTypes();
        RegisterGameTypes();
        auto runtime = std::make_shared<engine::Runtime>(cli->options);
        engine::Trace("offerwall " + offerWallPath);
        runtime->LoadSceneNow(cli->scene);
        return RunLoop(std::move(runtime), std::move(cli));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "icecream: %s\n", e.what());
        return 1;
    }
}
