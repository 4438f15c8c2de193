#pragma once
#include <string>

namespace Vosk::Tests {

// A fresh, empty folder under the system's temporary folder, removed when the
// object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return _path; }
    std::string File(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

std::string ReadFile(const std::string& path);
// From here on this process and the programs it starts obey file permissions
// even when run as root, so a test can make a file unreadable.
void DropFileAccessOverride();
void WriteFile(const std::string& path, const std::string& text);
// Stores the guided first fight as done in the data folder the game runs use, so a run
// opens on the main menu as it does for every player after their first fight.
void WriteCompletedTutorial(const TempDir& dir);

}  // namespace Vosk::Tests

#include <vector>

#include <nlohmann/json.hpp>

namespace Vosk::Tests {

struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
    nlohmann::ordered_json report;  // empty when no report was written
};

// Runs a shell command and returns what it printed on standard output.
std::string RunCommand(const std::string& command, int* exitCode = nullptr);

// Runs the wallrush binary headless with a data folder, a report file and the
// given extra arguments; a non-empty `script` is written to a file and passed
// with --script.
GameRun RunWallrush(const TempDir& dir, const std::vector<std::string>& args, const std::string& script = "");

// Whether the run's report lists the card as locked; a card it does not list fails the test.
bool IsLocked(const GameRun& run, int id);

}  // namespace Vosk::Tests
