#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Vosk::Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's log. Every line is kept so tests and the report can read what
// the game said; echoing to the terminal can be switched off for batch runs.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static const std::vector<LogLine>& Lines();
    static void Clear();
    static void SetEcho(bool echo);
    static const char* LevelName(LogLevel level);
};

}  // namespace Vosk::Engine
