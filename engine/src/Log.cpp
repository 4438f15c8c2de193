/*
 * Keeps every message in memory until Clear and, while echo is on, also prints it to stderr.
 */
#include "vosk/engine/Log.h"

#include <cstdio>

namespace Vosk::Engine {
namespace {
std::vector<LogLine>& Storage() {
    static std::vector<LogLine> lines;
    return lines;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    Storage().push_back({level, std::string(text)});
    if (Echo()) {
        // The length is passed along because a string_view need not end in a zero byte.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
}

// Refers to the live storage, so a later message may move the lines.
const std::vector<LogLine>& Log::Lines() { return Storage(); }
void Log::Clear() { Storage().clear(); }
void Log::SetEcho(bool echo) { Echo() = echo; }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumeration.
    return "info";
}

}  // namespace Vosk::Engine
