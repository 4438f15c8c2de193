#pragma once
#include <string>
#include <string_view>

namespace Vosk::CheatConsole::Runtime {

// Text to numbers the same way on every machine: '.' is the decimal mark and
// there are no group separators. Surrounding white space is allowed; anything
// else that is not part of the number makes the parse fail.
class InvariantParse {
public:
    // Optional sign and decimal digits; fails past the range of int.
    static bool TryParseInt(std::string_view text, int& value);
    // Optional sign, digits with an optional '.', optional exponent ("1.5e3");
    // fails for values a float cannot hold, and for infinities and NaN.
    static bool TryParseFloat(std::string_view text, float& value);
    // "true" or "false" in any letter case.
    static bool TryParseBool(std::string_view text, bool& value);

    // The shortest text that reads back as the same float.
    static std::string FormatFloat(float value);
};

}  // namespace Vosk::CheatConsole::Runtime
