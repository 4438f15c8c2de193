/*
 * Runs tables of input strings through the InvariantParse functions for int, float and bool, and
 * checks the text that FormatFloat writes. A table row pairs a string with the value it must give,
 * or with an empty optional when the parse must fail. ExpectParses walks a table with the parse
 * function passed in as a pointer, so one loop serves the three types.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cheat-console/InvariantParse.h"

using Vosk::CheatConsole::Runtime::InvariantParse;

namespace {

template <class T>
struct ParseCase {
    std::string text;
    std::optional<T> value;  // nothing: the parse fails
};

// Success is compared first. The value is compared only when the parse succeeded and a value was
// expected, so an empty optional is never dereferenced and the output left by a failed parse is
// not checked.
template <class T>
void ExpectParses(const std::vector<ParseCase<T>>& cases, bool (*parse)(std::string_view, T&)) {
    for (const auto& c : cases) {
        T value{};
        const bool parsed = parse(c.text, value);
        EXPECT_EQ(parsed, c.value.has_value()) << "\"" << c.text << "\"";
        if (parsed && c.value) {
            EXPECT_EQ(value, *c.value) << "\"" << c.text << "\"";
        }
    }
}

}  // namespace

// Both ends of the int range are tried with their neighbours just outside: 2147483647 parses and
// 2147483648 fails. The lowest int is written as -2147483647 - 1 because the literal 2147483648
// does not fit an int.
TEST(InvariantParse, IntegersTakeSignDigitsAndSurroundingWhiteSpaceOnly) {
    ExpectParses<int>({{"100", 100},
                       {"-5", -5},
                       {"+7", 7},
                       {"\t42\t", 42},
                       {"007", 7},
                       {"2147483647", 2147483647},
                       {"-2147483648", -2147483647 - 1},
                       {"2147483648", {}},
                       {"-2147483649", {}},
                       {"99999999999999999999", {}},
                       {"", {}},
                       {"-", {}},
                       {"1.0", {}},
                       {"1,000", {}},
                       {"1e3", {}},
                       {"0x10", {}},
                       {"12a", {}},
                       {"- 1", {}}},
                      &InvariantParse::TryParseInt);
}

TEST(InvariantParse, FloatsUseAPointAndMayHaveAnExponent) {
    // 1e39 is well formed but above the largest float, about 3.4e38, so it must fail and not come
    // back as infinity.
    ExpectParses<float>({{"0.5", 0.5f},
                         {"-2", -2.0f},
                         {"+1.25", 1.25f},
                         {".5", 0.5f},
                         {"3.", 3.0f},
                         {"1e3", 1000.0f},
                         {"2.5E-1", 0.25f},
                         {"1e+2", 100.0f},
                         {" 4 ", 4.0f},
                         {"0,5", {}},
                         {"1,000.5", {}},
                         {"", {}},
                         {".", {}},
                         {"e3", {}},
                         {"1e", {}},
                         {"1e+", {}},
                         {"1.2.3", {}},
                         {"1e39", {}},
                         {"inf", {}},
                         {"NaN", {}},
                         {"Infinity", {}},
                         {"0x1p3", {}}},
                        &InvariantParse::TryParseFloat);
}

TEST(InvariantParse, BooleansAreTrueOrFalseInAnyCase) {
    ExpectParses<bool>({{"true", true},
                        {"False", false},
                        {"TRUE", true},
                        {" true ", true},
                        {"1", {}},
                        {"yes", {}},
                        {"", {}},
                        {"truee", {}}},
                       &InvariantParse::TryParseBool);
}

// 0.1f is not exactly one tenth, yet "0.1" is enough to read the same float back. Large values may
// switch to an exponent, as 1e20 does while 100000 stays plain.
TEST(InvariantParse, FloatsAreShownInTheShortestFormThatReadsBack) {
    EXPECT_EQ(InvariantParse::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(InvariantParse::FormatFloat(100000.0f), "100000");
    EXPECT_EQ(InvariantParse::FormatFloat(-2.5f), "-2.5");
    EXPECT_EQ(InvariantParse::FormatFloat(1e20f), "1e+20");
}
