#pragma once
#include <string>

namespace Vosk::Core::Runtime {

// The short number form of trophies, diamonds and push power: 1.24K, 2.5B,
// 1AA, 2AB. Rounds up by default, so a value never shows smaller than it is.
class KMBHelper {
public:
    static std::string Create(double num, bool floor = false);
};

}  // namespace Vosk::Core::Runtime
