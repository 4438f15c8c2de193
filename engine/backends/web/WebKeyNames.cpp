/*
 * Maps the browser's key strings to engine key names by fixed rules, with no state between calls.
 * KeyName tries the physical code, then the table, then single letters and digits. KeepFromBrowser
 * takes the resulting name, not the browser's own string.
 */
#include "web/WebKeyNames.h"

#include <array>

namespace Vosk::Engine::Web {
namespace {
struct Named {
    std::string_view key;
    std::string_view name;
};
constexpr std::array<Named, 21> NAMED = {{
    {"Tab", "tab"},   {"Enter", "return"}, {"Backspace", "backspace"}, {"Escape", "escape"}, {"ArrowLeft", "left"},
    {"ArrowRight", "right"}, {"ArrowUp", "up"}, {"ArrowDown", "down"}, {"Home", "home"},  {"End", "end"},
    {"Delete", "delete"}, {" ", "space"},    {"F1", "f1"},                {"F2", "f2"},         {"F3", "f3"},
    {"F4", "f4"},     {"F5", "f5"},        {"F10", "f10"},              {"F11", "f11"},       {"F12", "f12"},
    {"`", "backquote"},
}};
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view DIGITS = "0123456789";
}  // namespace

std::string_view KeyName(std::string_view key, std::string_view code) {
    // Checked before `key`, so this physical key keeps its name whatever character the layout or
    // Shift yields, such as "~".
    if (code == "Backquote") return "backquote";
    for (const Named& n : NAMED) {
        if (n.key == key) return n.name;
    }
    // Empty strings, unlisted names like "Shift" and multi-byte UTF-8 characters end here.
    if (key.size() != 1) return {};
    const char c = key[0] >= 'A' && key[0] <= 'Z' ? static_cast<char>(key[0] - 'A' + 'a') : key[0];
    // The view is cut from the constant, not from `key`, so it outlives the caller's string; "Q"
    // becomes 'q' and returns "q".
    if (const auto at = LETTERS.find(c); at != std::string_view::npos) return LETTERS.substr(at, 1);
    if (const auto at = DIGITS.find(c); at != std::string_view::npos) return DIGITS.substr(at, 1);
    return {};
}

bool KeepFromBrowser(std::string_view name) {
    return name == "tab" || name == "space" || name == "backspace" || name == "backquote" || name == "up" ||
           name == "down" || name == "left" || name == "right" || name == "f3";
}

}  // namespace Vosk::Engine::Web
