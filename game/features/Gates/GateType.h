#pragma once
#include <cstdint>

namespace Vosk::Gates::Runtime {

// What a gate gives every own unit that runs through it once.
enum class GateType : std::int32_t {
    MULTIPLY = 0,
    SPEED = 1,
    EVOLVE = 2,
    HEALTH = 3,
    FLOW = 4,
};

}  // namespace Vosk::Gates::Runtime
