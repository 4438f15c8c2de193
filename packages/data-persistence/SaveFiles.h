#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Vosk::DataPersistence::Runtime {

// The file side of the save records, shared by every record type. Nothing here
// throws: save-file trouble must never stop the game.
class SaveFiles {
public:
    static constexpr const char* SAVE_FOLDER = "saveData";

    // Creates the folder when missing, then replaces the file whole. A failure
    // logs "Failed to save data to: <path>" and "Error <message>". A file held
    // for this run (below) is left as it is.
    static void WriteText(const std::string& folderPath, const std::string& path, const std::string& text);

    // The file's JSON object, read as ASCII. False, silently, when the folder
    // or the file is missing; false, after SetAside, when the text is not a
    // JSON object. An existing file that cannot be read at all (no permission,
    // a folder or a pipe in its place) is held: it is kept where it is and not
    // written over in this run, as it may be all the player has.
    static bool ReadObject(const std::string& folderPath, const std::string& path, nlohmann::ordered_json& object);

    // The JSON object that a save file's bytes hold, read as ASCII; false, with
    // `error` set, when they hold none.
    static bool ParseObject(const std::string& bytes, nlohmann::ordered_json& object, std::string& error);

    // Renames a file that cannot be read as its record to "<path>.corrupt" (or
    // ".corrupt.1", ".corrupt.2", … when taken) so that the next write cannot
    // destroy what the player had, and warns naming both paths. A file that
    // cannot be moved is held instead.
    static void SetAside(const std::string& path, const std::string& reason);

    // Removes from the save folder the temporaries of writes that never reached
    // their rename (the game was killed mid-write); the files they were meant
    // to replace are whole. Called once at start-up, before any record is read.
    static void RemoveLeftoverTemporaries();

private:
    static void Hold(const std::string& path);
    static bool IsHeld(const std::string& path);
};

}  // namespace Vosk::DataPersistence::Runtime
