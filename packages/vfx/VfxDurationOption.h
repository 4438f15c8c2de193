#pragma once

namespace Vosk::Vfx::Runtime {

// How long a spawned effect lives.
enum class VfxDurationOption : int {
    FIXED_DURATION = 0,
    PARTICLE_SYSTEM_DURATION = 1,
    FOREVER = 2,
    LONGEST_CHILD_PARTICLE_SYSTEM_DURATION = 3,
};

}  // namespace Vosk::Vfx::Runtime
