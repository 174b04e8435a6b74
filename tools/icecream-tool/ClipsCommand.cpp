/*
 * Finds the loadable clips, decodes and measures each in turn, and prints a line for it. The
 * decoder is created once and stays open for the whole loop.
 */
#include "ClipsCommand.h"

#include <cstdio>
#include <exception>

#include "cliplevels/ClipLevels.h"
#include "engine/core/RuntimeOptions.h"

int PrintClips() {
    // The roots the game's Resources looks in, in its order.
    const engine::RuntimeOptions game;
    const auto clips = cliplevels::FindClips({game.assets, game.builtAssets});
    const cliplevels::ClipDecoder decoder;
    int status = 0;
    for (const auto& clip : clips) {
        try {
            const auto levels = cliplevels::Measure(decoder.Decode(clip.file));
            std::printf("%-16s %6.2f s   RMS %6.1f dBFS   peak %6.1f dBFS\n", clip.name.c_str(),
                        levels.seconds, levels.rmsDbfs, levels.peakDbfs);
        } catch (const std::exception& e) {
            // A clip that fails only sets the exit code, so the remaining clips are still listed.
            std::fprintf(stderr, "icecream-tool: %s\n", e.what());
            status = 1;
        }
    }
    return status;
}
