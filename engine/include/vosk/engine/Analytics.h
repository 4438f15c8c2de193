#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vosk::Engine {

// The publisher's analytics sink: every report is kept for the game's report
// and appended as one JSON line to analytics.jsonl in the data folder.
class Analytics {
public:
    static void GameStart();
    static void LevelStart(const std::string& levelName);
    static void LevelEnd(const std::string& levelName, bool success, int score);
    // A step of the first-run tutorial began: where new players stop is what a publisher watches.
    static void TutorialStep(int step);

    static const std::vector<nlohmann::ordered_json>& Events();
};

}  // namespace Vosk::Engine
