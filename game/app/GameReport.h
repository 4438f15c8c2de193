#pragma once
#include <nlohmann/json.hpp>

namespace Vosk::App {
class Game;
}

namespace Vosk::Report {

// The JSON snapshot of a run that scenarios and tests read: frames and time,
// the services in their slots, timers, log, analytics, console, and one
// section per part of the game.
nlohmann::ordered_json BuildGameReport(const App::Game& game);

}  // namespace Vosk::Report
