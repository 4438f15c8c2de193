#pragma once
#include <cstdint>
#include <string>

#include "app/GameOptions.h"

namespace Vosk::Tests {

// The real game headless with the shipped content, its data in `dataDir` and its random
// source seeded, so a run plays the same every time.
inline App::GameOptions HeadlessGameOptions(const std::string& dataDir, std::uint64_t seed) {
    App::GameOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.assetsDir = WALLRUSH_SOURCE_ASSETS;
    options.seed = seed;
    options.seedGiven = true;
    return options;
}

}  // namespace Vosk::Tests
