/*
 * Gives the command table one uniform way to turn text into a typed value and back, chosen at
 * compile time by the parameter's type. A parser returns false for text it rejects, and TYPE_NAME
 * then tells the user what was expected.
 */
#pragma once
#include <string>
#include <string_view>

#include "cheat-console/InvariantParse.h"

namespace Vosk::CheatConsole::Runtime {

// How one typed piece becomes a command's parameter, and how a property's value
// is shown. A command may take only the parameter types given here.
template <class T>
struct CheatArgument {
    // The condition depends on T, so it fails only when an unsupported type is actually used, not
    // when this header is merely included.
    static_assert(sizeof(T) == 0, "console commands take int, float, bool or std::string parameters");
};

template <>
struct CheatArgument<int> {
    static constexpr std::string_view TYPE_NAME = "int";
    static bool TryParse(std::string_view text, int& value) { return InvariantParse::TryParseInt(text, value); }
    static std::string Format(int value) { return std::to_string(value); }
};

template <>
struct CheatArgument<float> {
    static constexpr std::string_view TYPE_NAME = "float";
    static bool TryParse(std::string_view text, float& value) { return InvariantParse::TryParseFloat(text, value); }
    static std::string Format(float value) { return InvariantParse::FormatFloat(value); }
};

template <>
struct CheatArgument<bool> {
    static constexpr std::string_view TYPE_NAME = "bool";
    static bool TryParse(std::string_view text, bool& value) { return InvariantParse::TryParseBool(text, value); }
    static std::string Format(bool value) { return value ? "True" : "False"; }
};

template <>
struct CheatArgument<std::string> {
    static constexpr std::string_view TYPE_NAME = "string";
    // Any text is accepted, even the empty piece that two spaces in a row produce, so a string
    // parameter never causes a conversion error.
    static bool TryParse(std::string_view text, std::string& value) {
        value = text;
        return true;
    }
    static std::string Format(const std::string& value) { return value; }
};

}  // namespace Vosk::CheatConsole::Runtime
