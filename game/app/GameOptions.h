#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Vosk::App {

struct ReplayFile;

// How one run of the game is set up: the command line's options.
struct GameOptions {
    bool headless = false;
    std::string dataDir;      // empty: the per-user data folder
    std::uint64_t seed = 0;
    bool seedGiven = false;
    float dt = 1.0f / 60.0f;  // fixed frame time when headless
    bool dtGiven = false;     // the window then steps by dt too
    int width = 540;
    int height = 960;
    std::string scriptPath;
    double maxTime = -1;  // unscaled seconds; negative: no limit
    std::string assetsDir;
    std::string reportPath;
    bool fight = false;  // start a fight right after start-up
    int arena = -1;      // play in this arena (play order), earlier ones stored as passed; negative: as stored
    std::string bot;  // "greedy" or "random" plays the player's side; empty: nobody does
    bool quitAfterFight = false;  // stop once a fight has a result
    std::string recordPath;  // write a replay of the run here
    std::string replayPath;
    std::shared_ptr<const ReplayFile> replay;  // the replay to play back, read and checked
};

}  // namespace Vosk::App
