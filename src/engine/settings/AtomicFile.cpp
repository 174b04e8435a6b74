/*
 * Reads and replaces whole files with POSIX calls, turning failures into exceptions through
 * ThrowErrno. A write goes to a temp file in the same folder, is forced to disk and is then
 * renamed over the target, so a reader sees the old contents or the new, not a mixture. SetAside
 * moves a file to a fresh name without replacing another. ThrowErrno must directly follow the
 * failed call, since it relies on errno.
 */
#include "engine/settings/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "engine/services/Platform.h"

namespace engine {
namespace {

// Reads errno before anything else can change it.
[[noreturn]] void ThrowErrno(const char* what, const std::filesystem::path& path,
                             const std::filesystem::path* renamedTo = nullptr) {
    const int error = errno;
    std::string message = std::string(what) + " " + path.string();
    if (renamedTo) message += " to " + renamedTo->string();
    throw std::system_error(error, std::generic_category(), message);
}

// Owns a file descriptor so every early exit closes it.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a failing close (a late write error on some file systems) is seen.
    int Close() {
        const int result = ::close(fd_);
        // The destructor must not close this number again, as the system may have given it to
        // another file by then.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view data, const std::filesystem::path& path) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", path);
        }
        // write may take only part of the data: if 4096 of 10000 bytes go out, the loop comes
        // round with the remaining 5904.
        data.remove_prefix(static_cast<size_t>(written));
    }
}

std::string UtcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // The result is 16 characters for a four-digit year, well within the buffer.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare file name has no parent path, and the folder must have a name that open accepts.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // ENOTDIR: a file stands where a folder on the path should be, so this file is absent.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        ThrowErrno("cannot open", file);
    }
    std::string contents;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot read", file);
        }
        // Zero means end of file, so an empty file gives an empty string, which differs from the
        // nullopt of an absent one.
        if (got == 0) return contents;
        contents.append(buffer, static_cast<size_t>(got));
    }
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    try {
        // A temp file left by a crash is simply overwritten.
        Descriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (out.get() < 0) ThrowErrno("cannot create", temp);
        WriteAll(out.get(), contents, temp);
        // The data must be on disk before the rename; otherwise a crash could leave the final name
        // on an empty or partial file.
        if (::fsync(out.get()) != 0) ThrowErrno("cannot fsync", temp);
        if (out.Close() != 0) ThrowErrno("cannot close", temp);
        if (::rename(temp.c_str(), file.c_str()) != 0) {
            ThrowErrno("cannot rename", temp, &file);
        }
    } catch (...) {
        ::unlink(temp.c_str());
        // The target still has its old contents here. The exception already holds its error code,
        // so unlink changing errno does no harm.
        throw;
    }
    // Without this the rename itself may be lost on power failure.
    const std::filesystem::path folder = FolderOf(file);
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new contents are already in place by now, so an exception from here on does not mean
    // that the old file remains.
    if (dir.get() < 0) ThrowErrno("cannot open folder", folder);
    if (::fsync(dir.get()) != 0) ThrowErrno("cannot fsync folder", folder);
}

std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view label) {
    std::filesystem::path base = file;
    base += "." + std::string(label) + "-" + UtcTimestamp();
    for (int attempt = 1;; ++attempt) {
        std::filesystem::path target = base;
        // The first attempt uses the plain name; the next ones end in -2, -3 and so on.
        if (attempt > 1) target += "-" + std::to_string(attempt);
        if (platform::RenameWithoutReplacing(file, target)) return target;
        // Only a name already taken is worth another attempt; other errors would repeat forever.
        if (errno != EEXIST) ThrowErrno("cannot rename", file, &target);
    }
}

}  // namespace engine
