#include "data-persistence/SaveFiles.h"

#include <optional>

#include "data-persistence/JsonText.h"
#include "vosk/engine/Files.h"
#include "vosk/engine/Log.h"

namespace Vosk::DataPersistence::Runtime {
namespace {
using Vosk::Engine::Files;
using Vosk::Engine::Log;

bool Taken(const std::string& path) { return Files::FileExists(path) || Files::DirectoryExists(path); }

std::string FreeAsidePath(const std::string& path) {
    const std::string base = path + ".corrupt";
    std::string candidate = base;
    for (int n = 1; Taken(candidate); ++n) candidate = base + "." + std::to_string(n);
    return candidate;
}
}  // namespace

void SaveFiles::WriteText(const std::string& folderPath, const std::string& path, const std::string& text) {
    std::string error;
    const bool written = (Files::DirectoryExists(folderPath) || Files::CreateDirectory(folderPath, &error)) &&
                         Files::WriteAllBytesAtomic(path, text, &error);
    if (written) return;
    Log::Error("Failed to save data to: " + path);
    Log::Error("Error " + error);
}

bool SaveFiles::ReadObject(const std::string& folderPath, const std::string& path, nlohmann::ordered_json& object) {
    if (!Files::DirectoryExists(folderPath)) return false;
    const std::optional<std::string> bytes = Files::ReadAllBytes(path);
    if (!bytes) return false;

    std::string error;
    if (!JsonText::Parse(JsonText::AsciiFromBytes(*bytes), object, error)) {
        SetAside(path, error);
        return false;
    }
    if (!object.is_object()) {
        SetAside(path, "the text is not a JSON object");
        return false;
    }
    return true;
}

void SaveFiles::SetAside(const std::string& path, const std::string& reason) {
    const std::string aside = FreeAsidePath(path);
    std::string error;
    if (Files::Rename(path, aside, &error)) {
        Log::Warning("Save file " + path + " could not be read (" + reason + "); kept it as " + aside +
                     " and started from the defaults");
    } else {
        Log::Warning("Save file " + path + " could not be read (" + reason + ") nor moved to " + aside + " (" +
                     error + "); started from the defaults");
    }
}

}  // namespace Vosk::DataPersistence::Runtime
