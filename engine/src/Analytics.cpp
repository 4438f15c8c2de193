/*
 * Builds a JSON object for each game event, stamps it with unscaled time, appends it as one line
 * to a file in the persistent data folder and keeps it in a process-wide list that Events()
 * returns by reference.
 */
#include "vosk/engine/Analytics.h"

#include "vosk/engine/Files.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Time.h"

namespace Vosk::Engine {
namespace {
std::vector<nlohmann::ordered_json>& Storage() {
    static std::vector<nlohmann::ordered_json> events;
    return events;
}

void Record(nlohmann::ordered_json event) {
    event["time"] = Time::UnscaledTime();
    const std::string path = Files::Join(Files::PersistentDataPath(), "analytics.jsonl");
    std::string error;
    // Indent -1 keeps the object on a single line, and the replace handler swaps invalid UTF-8 for
    // U+FFFD where the default would throw.
    if (!Files::AppendAllBytes(path, event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n", &error)) {
        Log::Warning("Analytics: cannot write " + path + ": " + error);
    }
    // Also reached after a failed write, so the event still shows up in Events().
    Storage().push_back(std::move(event));
}
}  // namespace

void Analytics::GameStart() { Record({{"event", "gameStart"}}); }

void Analytics::LevelStart(const std::string& levelName) { Record({{"event", "levelStart"}, {"level", levelName}}); }

void Analytics::LevelEnd(const std::string& levelName, bool success, int score) {
    Record({{"event", "levelEnd"}, {"level", levelName}, {"success", success}, {"score", score}});
}

void Analytics::TutorialStep(int step) { Record({{"event", "tutorialStep"}, {"step", step}}); }

const std::vector<nlohmann::ordered_json>& Analytics::Events() { return Storage(); }

}  // namespace Vosk::Engine
