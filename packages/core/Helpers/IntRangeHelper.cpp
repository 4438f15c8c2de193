/*
 * Adds to an int without wrapping, by summing in 64 bits and clamping to the int range.
 */
#include "core/Helpers/IntRangeHelper.h"

#include <limits>

#include "vosk/engine/Log.h"

namespace Vosk::Core::Runtime {

int IntRangeHelper::ClampedSum(int value, std::int64_t amount, const std::string& what) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    // The 64-bit amount widens value too: 2147483600 + 100 gives 2147483700, which is then kept at
    // 2147483647.
    const std::int64_t sum = value + amount;
    if (sum >= lowest && sum <= highest) return static_cast<int>(sum);
    const std::int64_t limit = sum < lowest ? lowest : highest;
    Engine::Log::Warning(what + " would leave the int range; kept at " + std::to_string(limit));
    return static_cast<int>(limit);
}

}  // namespace Vosk::Core::Runtime
