#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "automation/Scenario.h"

// Any text is either a scenario whose steps run in time order from 0 on, or
// an error naming the script and a line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto scenario = Vosk::Automation::Scenario::Parse(text, "fuzz.txt", error);
    if (!scenario) {
        if (error.rfind("fuzz.txt:", 0) != 0) __builtin_trap();
        return 0;
    }
    double previous = 0;
    for (const auto& step : scenario->Steps()) {
        if (!std::isfinite(step.time) || step.time < previous) __builtin_trap();
        previous = step.time;
    }
    return 0;
}
