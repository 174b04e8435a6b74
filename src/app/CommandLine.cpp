/*
 * Reads the options of a run and drives the game with them, one frame at a time. Declare binds
 * each option to a field of CommandLine, and RunLoop puts the runtime, those fields and the
 * optional bot into one shared Play. The platform's main loop is given two closures over it: step
 * runs a frame and returns false to stop, finish turns the outcome into the exit code.
 * ReportFailure is how a failure text reaches the player.
 */
#include "app/CommandLine.h"

#include <SDL_messagebox.h>

#include <cstdio>
#include <optional>

#include "app/autoplay/AutoplayBot.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Application.h"
#include "engine/services/Platform.h"

void CommandLine::Declare(CLI::App& app) {
    app.add_flag("--headless", options.headless,
                 "Play without a display: dummy video and audio, virtual clock");
    app.add_option("--scene", scene, "The first scene")->capture_default_str();
    app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    app.add_option("--seconds", seconds, "Stop after this many seconds of game time")
        ->check(CLI::PositiveNumber);
    app.add_option("--screenshot", screenshot, "Save the last frame as a PNG file");
    app.add_option("--seed", options.seed, "Seed of the random numbers");
    app.add_flag("--autoplay", autoplay, "A bot plays the stage by touches to its end");
    app.add_flag("--mischief", mischief,
                 "With --autoplay: the bot also taps, holds and presses back at random");
    app.add_option("--loops", loops, "With --autoplay: play the stage this many times")
        ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", dataDir, "The folder for settings and logs");
    app.add_option("--assets", assets, "The folder of the game's content");
    app.add_flag("--trace", options.trace, "Print scene loads and phase changes");
    app.add_option(
           "--size",
           [this](const CLI::results_t& r) {
               // Both numbers must be read and be positive, so "1280x720" passes while "1280" or
               // "0x720" is rejected as a bad option.
               return std::sscanf(r[0].c_str(), "%dx%d", &options.width, &options.height) == 2 &&
                      options.width > 0 && options.height > 0;
           },
           "Window size, WIDTHxHEIGHT")
        ->type_name("WxH");
}

int RunLoop(std::shared_ptr<engine::Runtime> runtime, std::shared_ptr<const CommandLine> cli) {
    // What the frames share lives as long as the loop does, which in a page outlives main.
    struct Play {
        std::shared_ptr<engine::Runtime> runtime;
        std::shared_ptr<const CommandLine> cli;
        std::optional<AutoplayBot> bot;
        int frame = 0;
    };
    auto play = std::make_shared<Play>(Play{std::move(runtime), std::move(cli), {}, 0});
    // Without --seed the bot still gets a fixed seed, 1, so its own random choices start from the
    // same point in each run.
    if (play->cli->autoplay)
        play->bot.emplace(*play->runtime, play->cli->scene, play->cli->loops,
                          play->cli->options.seed.value_or(1), play->cli->mischief);
    const auto step = [play] {
        engine::Runtime& runtime = *play->runtime;
        const CommandLine& cli = *play->cli;
        if (engine::Application::QuitRequested()) return false;
        // The bot goes first because it feeds the touches this frame will see. When it is
        // finished, one extra frame is drawn only if a screenshot was asked for.
        if (play->bot && !play->bot->BeforeFrame()) {
            // The screen as the bot left it.
            if (cli.screenshot) {
                runtime.render().RequestScreenshot(*cli.screenshot);
                runtime.Frame();
            }
            return false;
        }
        // Whether this is the last frame is settled before it runs, since the screenshot has to be
        // requested ahead of the drawing. With --frames 3 the frame counter is 2 when the third
        // frame is recognised. The time test counts in the frame about to run, and the 1e-9
        // absorbs rounding in the summed time.
        const bool last =
            (cli.frames && play->frame + 1 >= *cli.frames) ||
            (cli.seconds &&
             engine::Time::timeAsDouble() + engine::Time::kVirtualFrame >= *cli.seconds - 1e-9);
        if (last && cli.screenshot) runtime.render().RequestScreenshot(*cli.screenshot);
        runtime.Frame();
        ++play->frame;
        return !last;
    };
    const auto finish = [play] {
        const std::string& failure = engine::Application::failure();
        if (!failure.empty()) ReportFailure(failure, play->cli->options.headless);
        // A bot that got stuck or failed a check fails the run, even if the game itself reported
        // nothing.
        if (play->bot && play->bot->status() != 0) return 1;
        // The game quitting under the bot (the back key twice on the map) is no played run.
        if (play->bot && !play->bot->over() && engine::Application::QuitRequested()) {
            std::printf("autoplay: the game quit in %s before the run ended\n",
                        play->runtime->activeScene().name().c_str());
            return 1;
        }
        return failure.empty() ? 0 : 1;
    };
    return engine::platform::RunMainLoop(step, finish);
}

void ReportFailure(const std::string& reason, bool headless) {
    std::fprintf(stderr, "icecream: %s\n", reason.c_str());
    // A message box waits for someone to press its button, which would hang a headless run.
    if (!headless)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ice-cream shop", reason.c_str(), nullptr);
}
