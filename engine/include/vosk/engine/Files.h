#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Vosk::Engine {

// Whole-file access to the persistent data folder and the asset folder.
class Files {
public:
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The per-user folder a desktop build keeps its data in:
    // $XDG_DATA_HOME/Vosk/WallRush, else ~/.local/share/Vosk/WallRush.
    static std::string DefaultPersistentDataPath();

    static std::string Join(const std::string& a, const std::string& b);
    static bool DirectoryExists(const std::string& path);
    static bool FileExists(const std::string& path);
    // Creates the folder and its missing parents; false with `error` set on failure.
    static bool CreateDirectory(const std::string& path, std::string* error = nullptr);

    // Whole-file read; nothing when the file cannot be read. A folder cannot.
    static std::optional<std::string> ReadAllBytes(const std::string& path, std::string* error = nullptr);

    // A read that never blocks: a pipe, a device or a folder in the file's
    // place is reported as unreadable without being opened for reading.
    struct RegularFileRead {
        enum class Outcome { Read, Missing, Unreadable };
        Outcome outcome = Outcome::Missing;
        std::string bytes;  // when Read
        std::string error;  // when Unreadable
    };
    static RegularFileRead ReadRegularFile(const std::string& path);

    // Writes to a temporary file beside `path`, flushes it to the disk and
    // renames it over the old one, so neither a crash nor a power cut leaves
    // half a file behind. A symlink is written through to its target; a device
    // or a pipe, which cannot be replaced, is written in place.
    static bool WriteAllBytesAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);
    // Whether a file name is the temporary of a write (of any process) that
    // never reached its rename.
    static bool IsTemporaryName(const std::string& name);
    // Appends to a file, creating it when missing.
    static bool AppendAllBytes(const std::string& path, const std::string& bytes, std::string* error = nullptr);
    static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
    // Called after each write, append or rename that succeeded: a platform
    // whose files live in memory copies them to its lasting storage here.
    static void SetChangeHook(std::function<void()> hook);
};

}  // namespace Vosk::Engine
