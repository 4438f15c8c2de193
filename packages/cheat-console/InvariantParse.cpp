/*
 * Turns console text into int, float and bool values, and floats back into text. Each parser trims
 * its text first, accepts it only if the whole of it fits, and writes the output just before
 * returning true, so a failed parse leaves the caller's variable as it was.
 */
#include "cheat-console/InvariantParse.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace Vosk::CheatConsole::Runtime {
namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only narrows the view: the characters stay in the caller's buffer, and text of nothing but white
// space comes back empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// Checks the shape "[sign] digits [. digits] [e [sign] digits]" with at least
// one mantissa digit, which from_chars alone would not (it also takes "inf").
bool IsDecimalNumber(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t integerEnd = SkipDigits(text, at);
    std::size_t mantissaDigits = integerEnd - at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, at + 1);
        mantissaDigits += fractionEnd - (at + 1);
        at = fractionEnd;
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while a lone "." or
    // "-" does not.
    if (mantissaDigits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponentEnd = SkipDigits(text, at);
        // An exponent mark needs at least one digit after it: "1e" and "1e+" fail here.
        if (exponentEnd == at) return false;
        at = exponentEnd;
    }
    // Anything left over fails the check: for "1.5x" the scan stops at 3 of 4 characters.
    return at == text.size();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast matters because tolower is undefined for negative values other than EOF, which
        // a plain char can hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool InvariantParse::TryParseInt(std::string_view text, int& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    // Wider than int, so the magnitude of INT_MIN, 2147483648, fits before the sign is applied.
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so a very long number is turned down before the 64-bit sum can
        // overflow. One past INT_MAX is let through for the sake of "-2147483648".
        if (magnitude > static_cast<std::int64_t>(INT_MAX) + 1) return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    // Without a minus, 2147483648 gets past the loop and is refused here.
    if (signedValue > INT_MAX) return false;
    value = static_cast<int>(signedValue);
    return true;
}

bool InvariantParse::TryParseFloat(std::string_view text, float& value) {
    text = Trim(text);
    if (!IsDecimalNumber(text)) return false;
    // from_chars does not accept a leading plus. Reading the front is fine because the shape check
    // has already ruled out empty text.
    if (text.front() == '+') text.remove_prefix(1);
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    // Compared as a double, before narrowing: "1e39" fits a double but not a float, so it fails
    // instead of being cast out of range.
    if (std::fabs(number) > FLT_MAX) return false;
    value = static_cast<float>(number);
    return true;
}

bool InvariantParse::TryParseBool(std::string_view text, bool& value) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) {
        value = true;
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

std::string InvariantParse::FormatFloat(float value) {
    // Plain digits for everyday sizes ("100000", "0.25"), an exponent beyond.
    const float size = std::fabs(value);
    // Zero is named apart because it lies below the lower bound and would otherwise be written
    // with an exponent.
    const bool plain = size == 0.0f || (size >= 1e-5f && size < 1e15f);
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            plain ? std::chars_format::fixed : std::chars_format::scientific);
    // to_chars writes no terminating null, so the string is built from the start and end pointers.
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace Vosk::CheatConsole::Runtime
