/*
 * Reads, writes and renames files, reporting failure through return values and an optional error
 * text. A whole-file write follows symlinks to the real target, fills a temporary file beside it,
 * flushes that and renames it over the target, so a reader finds the old content or the new and
 * not a mixture. Existing targets that are not regular files are written in place. Successful
 * writes, appends and renames pass through Changed, which runs the change hook; creating a
 * directory does not.
 */
#include "vosk/engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Vosk::Engine {
namespace {
std::function<void()>& ChangeHook() {
    static std::function<void()> hook;
    return hook;
}

// Hands the result back so callers can return it directly. The hook runs on the calling thread,
// after the work is done.
bool Changed(bool done) {
    if (done && ChangeHook()) ChangeHook()();
    return done;
}

std::string& DataPath() {
    static std::string path = ".";
    return path;
}
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// ReplaceAtomically builds names with this mark and IsTemporaryName recognises them by it, so both
// depend on its form.
constexpr const char* TEMPORARY_MARK = ".tmp";

// Returns false every time, so it can stand after || as the failing branch. It must run before
// another call overwrites errno.
bool SetErrno(std::string* error, const std::string& what) {
    SetError(error, what + ": " + std::strerror(errno));
    return false;
}

// One write may take only part of the bytes, so the loop goes on from where it stopped. An
// interrupted call is repeated; a result of zero counts as failure, or the loop could spin
// forever.
bool WriteFully(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

constexpr const char* NOT_REGULAR = "not a regular file";

Files::RegularFileRead Unreadable(const std::string& error) {
    return {Files::RegularFileRead::Outcome::Unreadable, "", error};
}

// Checks the open descriptor rather than the path, so the file checked is the file read. The
// caller keeps ownership of the descriptor and closes it.
Files::RegularFileRead ReadOpened(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return Unreadable(NOT_REGULAR);
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Unreadable(std::strerror(errno));
        if (n == 0) return {Files::RegularFileRead::Outcome::Read, std::move(bytes), ""};
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// Where a write of `path` lands: the end of its symlink chain, so a linked
// file stays linked. A chain that loops is left to fail on open.
fs::path FinalTarget(const fs::path& path) {
    fs::path target = path;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
        const fs::path link = fs::read_symlink(target, ec);
        if (ec) break;
        // A relative link counts from the folder that holds it: /a/b pointing to c/d leads to
        // /a/c/d.
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target;
}

// Devices and pipes take the bytes as they come; there is nothing to rename over.
bool WriteInPlace(const std::string& path, const std::string& bytes, std::string* error) {
    // Without O_CREAT, a target that vanished since the check is an error and not a new plain
    // file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return SetErrno(error, "cannot open " + path);
    const bool written = WriteFully(fd, bytes) || SetErrno(error, "cannot write " + path);
    // The close runs in every case, but its error is reported only if the write succeeded, so the
    // first error text is kept.
    const bool closed = ::close(fd) == 0 || !written || SetErrno(error, "cannot write " + path);
    return written && closed;
}

// The rename itself lives in the folder's entry list; flushing the folder
// makes it survive a power cut.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure is ignored here because the rename has already taken effect; only its durability is
    // in question.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteTemporary(const std::string& temporary, const std::string& bytes, std::string* error) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SetErrno(error, "cannot open " + temporary);
    // The content must reach the disk before the rename, or a power cut could leave the final name
    // on an incomplete file.
    const bool written = (WriteFully(fd, bytes) && ::fsync(fd) == 0) || SetErrno(error, "cannot write " + temporary);
    const bool closed = ::close(fd) == 0 || !written || SetErrno(error, "cannot write " + temporary);
    return written && closed;
}

bool ReplaceAtomically(const fs::path& target, const std::string& bytes, std::string* error) {
    // Beside the target, because a rename cannot cross file systems. The process id keeps two
    // processes apart: save.json in process 812 uses save.json.tmp812.
    const std::string temporary = target.string() + TEMPORARY_MARK + std::to_string(::getpid());
    std::error_code ec;
    if (!WriteTemporary(temporary, bytes, error)) {
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        SetError(error, ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}
}  // namespace

const std::string& Files::PersistentDataPath() { return DataPath(); }
void Files::SetPersistentDataPath(std::string path) { DataPath() = std::move(path); }

// An unset or empty XDG_DATA_HOME falls back to .local/share under HOME, and a missing or empty
// HOME to the current folder. Nothing is created here.
std::string Files::DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Join(Join(xdg, "Vosk"), "WallRush");
    const char* home = std::getenv("HOME");
    return Join(Join(Join(home && *home ? home : ".", ".local/share"), "Vosk"), "WallRush");
}

// An absolute b replaces a altogether: joining "/data" and "/tmp/x" gives "/tmp/x".
std::string Files::Join(const std::string& a, const std::string& b) { return (fs::path(a) / b).string(); }

bool Files::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::CreateDirectory(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) {
        SetError(error, ec.message());
        return false;
    }
    return true;
}

std::optional<std::string> Files::ReadAllBytes(const std::string& path, std::string* error) {
    // Opening a folder as a stream can succeed on Linux and fail only on reading, so it is ruled
    // out first.
    if (DirectoryExists(path)) {
        SetError(error, "it is a folder");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        SetError(error, "read failed");
        return std::nullopt;
    }
    return buffer.str();
}

Files::RegularFileRead Files::ReadRegularFile(const std::string& path) {
    struct stat info {};
    // A path that does not exist gives a default-built result, which keeps it apart from a file
    // that exists but cannot be read.
    if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? RegularFileRead{} : Unreadable(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Unreadable(NOT_REGULAR);
    // Non-blocking, and checked again once open: the path may have changed in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Unreadable(std::strerror(errno));
    RegularFileRead read = ReadOpened(fd);
    ::close(fd);
    return read;
}

bool Files::WriteAllBytesAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    const fs::path target = FinalTarget(path);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (fs::is_directory(status)) {
        SetError(error, target.string() + " is a folder");
        return false;
    }
    // Renaming over a device or pipe would replace it with a plain file. A target that does not
    // exist yet takes the atomic way below.
    if (fs::exists(status) && !fs::is_regular_file(status)) return Changed(WriteInPlace(target.string(), bytes, error));
    return Changed(ReplaceAtomically(target, bytes, error));
}

// Needs a name before the last mark and nothing but digits after it: "save.json.tmp812" passes,
// while ".tmp812", "a.tmp" and "a.tmp8.bak" do not.
bool Files::IsTemporaryName(const std::string& name) {
    const std::size_t mark = name.rfind(TEMPORARY_MARK);
    if (mark == std::string::npos || mark == 0) return false;
    const std::string digits = name.substr(mark + std::strlen(TEMPORARY_MARK));
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Files::AppendAllBytes(const std::string& path, const std::string& bytes, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        SetError(error, std::strerror(errno));
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only now; the stream state is read after
    // it for that reason.
    out.close();
    return Changed(static_cast<bool>(out));
}

bool Files::Rename(const std::string& from, const std::string& to, std::string* error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        SetError(error, ec.message());
        return false;
    }
    return Changed(true);
}

void Files::SetChangeHook(std::function<void()> hook) { ChangeHook() = std::move(hook); }

}  // namespace Vosk::Engine
