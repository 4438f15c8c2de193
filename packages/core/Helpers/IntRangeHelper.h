#pragma once
#include <cstdint>
#include <string>

namespace Vosk::Core::Runtime {

// Stored counts are ints, and a typed amount may be as large as an int holds.
class IntRangeHelper {
public:
    // `value + amount`, stopped at the int limit it would pass, with a warning that names `what`.
    static int ClampedSum(int value, std::int64_t amount, const std::string& what);
};

}  // namespace Vosk::Core::Runtime
