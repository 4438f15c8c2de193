/*
 * Moves save records between disk and JSON while keeping whatever on disk cannot be understood.
 * ReadObject sends the bytes through ParseObject; text that fails there goes to SetAside, which
 * renames the file. A file that can be neither read nor moved is entered in a process-wide set of
 * held paths, which WriteText checks before touching the disk. That protection starts with the
 * read, so a record has to be read before it is first written.
 */
#include "data-persistence/SaveFiles.h"

#include <filesystem>
#include <optional>
#include <set>

#include "data-persistence/JsonText.h"
#include "vosk/engine/Files.h"
#include "vosk/engine/Log.h"

namespace Vosk::DataPersistence::Runtime {
namespace {
using Vosk::Engine::Files;
using Vosk::Engine::Log;
using Outcome = Files::RegularFileRead::Outcome;

// The link itself is examined, not its target, so a dangling symbolic link still counts as taken.
bool Taken(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::string FreeAsidePath(const std::string& path) {
    const std::string base = path + ".corrupt";
    std::string candidate = base;
    for (int n = 1; Taken(candidate); ++n) candidate = base + "." + std::to_string(n);
    return candidate;
}

// Entries are never removed, so a hold lasts until the process ends. Paths are compared as plain
// strings, so reads and writes must spell a path the same way.
std::set<std::string>& HeldPaths() {
    static std::set<std::string> held;
    return held;
}
}  // namespace

void SaveFiles::WriteText(const std::string& folderPath, const std::string& path, const std::string& text) {
    if (IsHeld(path)) return;
    std::string error;
    // The write is tried only once the folder exists, so `error` carries the message of whichever
    // step failed.
    const bool written = (Files::DirectoryExists(folderPath) || Files::CreateDirectory(folderPath, &error)) &&
                         Files::WriteAllBytesAtomic(path, text, &error);
    if (written) return;
    Log::Error("Failed to save data to: " + path);
    Log::Error("Error " + error);
}

bool SaveFiles::ReadObject(const std::string& folderPath, const std::string& path, nlohmann::ordered_json& object) {
    if (!Files::DirectoryExists(folderPath)) return false;
    const Files::RegularFileRead read = Files::ReadRegularFile(path);
    if (read.outcome == Outcome::Missing) return false;
    if (read.outcome == Outcome::Unreadable) {
        Log::Warning("Save file " + path + " exists but cannot be read (" + read.error +
                     "); kept it as it is, and changes to it are not saved in this run");
        Hold(path);
        return false;
    }

    std::string error;
    if (ParseObject(read.bytes, object, error)) return true;
    SetAside(path, error);
    return false;
}

// Text such as [1] parses but is no object: `object` then holds the array although the result is
// false, so use it only on true.
bool SaveFiles::ParseObject(const std::string& bytes, nlohmann::ordered_json& object, std::string& error) {
    if (!JsonText::Parse(JsonText::AsciiFromBytes(bytes), object, error)) return false;
    if (object.is_object()) return true;
    error = "the text is not a JSON object";
    return false;
}

void SaveFiles::SetAside(const std::string& path, const std::string& reason) {
    const std::string aside = FreeAsidePath(path);
    std::string error;
    // Once the rename succeeds the original path is free, and the next write creates a new file
    // there.
    if (Files::Rename(path, aside, &error)) {
        Log::Warning("Save file " + path + " could not be read (" + reason + "); kept it as " + aside +
                     " and started from the defaults");
        return;
    }
    Log::Warning("Save file " + path + " could not be read (" + reason + ") nor moved to " + aside + " (" + error +
                 "); kept it as it is, and changes to it are not saved in this run");
    Hold(path);
}

void SaveFiles::RemoveLeftoverTemporaries() {
    const std::string folderPath = Files::Join(Files::PersistentDataPath(), SAVE_FOLDER);
    std::error_code ec;
    // With the error code passed, a missing folder gives an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folderPath, ec)) {
        const std::string name = entry.path().filename().string();
        // Both tests must pass, so a folder that happens to bear a temporary's name is left alone.
        if (!Files::IsTemporaryName(name) || !entry.is_regular_file(ec)) continue;
        if (std::filesystem::remove(entry.path(), ec)) Log::Info("Removed the leftover temporary " + entry.path().string());
    }
}

void SaveFiles::Hold(const std::string& path) { HeldPaths().insert(path); }

bool SaveFiles::IsHeld(const std::string& path) { return HeldPaths().count(path) != 0; }

}  // namespace Vosk::DataPersistence::Runtime
