/*
 * Converts SVG files to PNG by running rsvg-convert, and reads PNGs back as bitmaps. Rasterise
 * keeps a queue of child processes, at most one for each hardware thread. Start launches a child
 * with its error output going to a log file; Finish waits for it and turns the outcome into a
 * message. Children in the queue are waited for even when an exception breaks off the loop, and a
 * failed conversion is reported only after the others have ended.
 */
#include "art/Rasterise.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/content/ContentError.h"

// POSIX has no header that declares environ, so programs do it themselves; Start passes it on to
// the child.
extern char** environ;

namespace art {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRasteriser = "rsvg-convert";

struct Running {
    pid_t pid;
    // Points into the jobs given to Rasterise, which outlive the queue.
    const RasterJob* job;
    fs::path log;
};

std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts rsvg-convert with its error output going to `log`; argv only, no shell.
pid_t Start(const RasterJob& job, const fs::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawnp wants writable char pointers, hence these copies, which must live until it
    // returns.
    std::string out = job.png.string(), in = job.svg.string();
    std::string program = kRasteriser, flag = "-o";
    char* argv[] = {program.data(), flag.data(), out.data(), in.data(), nullptr};
    pid_t pid = 0;
    // The error is the return value, not errno. The program is looked up along PATH.
    const int error = posix_spawnp(&pid, kRasteriser, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error == ENOENT)
        throw std::runtime_error(std::string(kRasteriser) +
                                 " not found (install the Debian package librsvg2-bin)");
    if (error != 0)
        throw std::runtime_error(std::string("cannot start ") + kRasteriser + ": " +
                                 std::strerror(error));
    return pid;
}

// The problem, or an empty text when rsvg-convert made the PNG.
std::string Finish(const Running& run) {
    int status = 0;
    // EINTR means only that a signal broke off the wait, so it is tried again.
    while (waitpid(run.pid, &status, 0) < 0)
        if (errno != EINTR) return std::string("lost ") + kRasteriser + ": " + std::strerror(errno);
    const std::string said = Trimmed(ReadText(run.log));
    // A child killed by a signal counts as failed, and so does one that exits with 0 but leaves no
    // PNG.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && fs::exists(run.job->png)) return {};
    if (said.empty()) return std::string(kRasteriser) + " failed on " + run.job->svg.string();
    return std::string(kRasteriser) + ": " + said;
}

}  // namespace

void Rasterise(const fs::path& list, const std::vector<RasterJob>& jobs) {
    // hardware_concurrency may return 0 when the count is unknown; a limit of 0 would make the
    // loop below take the front of an empty queue.
    const std::size_t parallel = std::max(1u, std::thread::hardware_concurrency());
    std::deque<Running> running;
    std::string firstProblem;
    const RasterJob* firstFailed = nullptr;
    // Waits in job order, whichever child ends first, so the problem kept is that of the earliest
    // failed job in the list. Later problems are dropped, but their children are still waited for.
    auto finishOldest = [&] {
        const Running run = running.front();
        running.pop_front();
        if (std::string problem = Finish(run); !problem.empty() && !firstFailed) {
            firstProblem = std::move(problem);
            firstFailed = run.job;
        }
    };
    try {
        for (const RasterJob& job : jobs) {
            if (running.size() == parallel) finishOldest();
            fs::path log = job.svg;
            // += adds no separator, so a.svg logs to a.svg.log. Jobs running at once need
            // different SVG paths, or they would share a log.
            log += ".log";
            running.push_back({Start(job, log), &job, log});
        }
    } catch (...) {
        while (!running.empty()) finishOldest();
        // What stopped the loop is passed on, ahead of any problem noted from a child.
        throw;
    }
    while (!running.empty()) finishOldest();
    if (firstFailed)
        throw engine::ContentError(list.string(), firstFailed->where + ": " + firstProblem);
}

engine::Bitmap ReadPng(const fs::path& file) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(file.c_str()),
                                                                SDL_FreeSurface);
    if (!loaded)
        throw std::runtime_error(file.string() + ": cannot read the PNG: " + IMG_GetError());
    // A PNG may load as palette, grey or RGB, so it is converted to one known byte order first.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(file.string() + ": cannot convert: " + SDL_GetError());
    engine::Bitmap image(rgba->w, rgba->h);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    // The surface's rows may be padded to pitch while the bitmap's are packed, so they are copied
    // one by one.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(rows + static_cast<std::size_t>(y) * rgba->pitch, rgba->w * 4,
                    image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    return image;
}

}  // namespace art
