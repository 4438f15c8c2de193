#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vosk::CheatConsole::Runtime {

// A static value the console reads ("name") and sets ("name value").
struct CheatProperty {
    std::string name;
    std::function<std::string()> read;
    // Converts the piece and sets the value; returns why the piece could not be
    // converted, or nothing once the value is set.
    std::function<std::optional<std::string>(std::string_view piece)> write;
};

}  // namespace Vosk::CheatConsole::Runtime
