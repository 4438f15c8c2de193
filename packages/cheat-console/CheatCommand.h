#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vosk::CheatConsole::Runtime {

// One typed command: its name, how many argument pieces it needs, and how to
// run it from the pieces.
struct CheatCommand {
    // Converts the pieces to the parameters and calls the command; returns why a
    // piece could not be converted, or nothing once the command has run.
    using Invoker = std::function<std::optional<std::string>(const std::vector<std::string>& arguments)>;

    std::string name;
    std::size_t parameterCount = 0;
    Invoker invoke;
};

}  // namespace Vosk::CheatConsole::Runtime
