#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Vosk::DataPersistence::Runtime {

// The file side of the save records, shared by every record type. Nothing here
// throws: save-file trouble must never stop the game.
class SaveFiles {
public:
    // Creates the folder when missing, then replaces the file whole. A failure
    // logs "Failed to save data to: <path>" and "Error <message>".
    static void WriteText(const std::string& folderPath, const std::string& path, const std::string& text);

    // The file's JSON object, read as ASCII. False, silently, when the folder
    // or the file is missing or unreadable; false, after SetAside, when the
    // text is not a JSON object.
    static bool ReadObject(const std::string& folderPath, const std::string& path, nlohmann::ordered_json& object);

    // Renames a file that cannot be read as its record to "<path>.corrupt" (or
    // ".corrupt.1", ".corrupt.2", … when taken) so that the next write cannot
    // destroy what the player had, and warns naming both paths.
    static void SetAside(const std::string& path, const std::string& reason);
};

}  // namespace Vosk::DataPersistence::Runtime
