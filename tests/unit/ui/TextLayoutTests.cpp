/*
 * Checks text measuring and line breaking against the font's own widths. Wrapped turns the line
 * ranges from TextLayout into strings, and W measures a string at the same size of 100, so a wrap
 * width can be set just at or just below what a text needs. Positions in a text are byte offsets,
 * which matters for letters of more than one byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vosk/engine/ui/FontMetrics.h"
#include "vosk/engine/ui/TextLayout.h"

using namespace Vosk::Engine::UI;

namespace {
std::vector<std::string> Wrapped(const std::string& text, float width) {
    std::vector<std::string> lines;
    // A line is a range that leaves out its end, cut here from the original text; the size must
    // match the one in W.
    for (const TextLine& line : TextLayout::Lines(text, 100.0f, true, width)) lines.push_back(text.substr(line.begin, line.end - line.begin));
    return lines;
}

float W(const std::string& text) { return FontMetrics::LineWidth(text, 100.0f); }

struct WrapCase {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class Wrapping : public ::testing::TestWithParam<WrapCase> {};
}  // namespace

TEST(FontMetrics, WidthsComeFromTheFontsOwnAdvances) {
    // DejaVu Sans: "i" is narrow, "W" wide, a space 651 of 2048 units.
    EXPECT_NEAR(FontMetrics::Advance(U' ', 2048.0f), 651.0f, 1e-3f);
    EXPECT_LT(W("iiii"), W("WWWW"));
    // The width is that of the widest line, and the height counts both lines.
    EXPECT_FLOAT_EQ(FontMetrics::Measure("ab\nabc", 100.0f).x, W("abc"));
    EXPECT_FLOAT_EQ(FontMetrics::Measure("ab\nabc", 100.0f).y, 2.0f * FontMetrics::LineHeight(100.0f));
}

TEST(FontMetrics, MalformedTextStillMeasuresAndSteps) {
    const std::string broken = "a\xC3";  // a lead byte with nothing after it
    EXPECT_GT(W(broken), W("a"));
    // The letter takes bytes 1 and 2, so stepping back from 3 must skip 2 and land on 1.
    EXPECT_EQ(FontMetrics::PreviousBoundary("a\xC3\xA9", 3), 1u);  // back over é in one step
    EXPECT_EQ(FontMetrics::NextBoundary("a\xC3\xA9", 1), 3u);
}

TEST_P(Wrapping, BreaksBetweenWordsAtTheWidth) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(Wrapped(c.text, c.width), c.lines);
}

// A text exactly as wide as the line still fits, and one unit less moves a word down. Two newlines
// in a row leave an empty line between them. A line takes at least one letter, however narrow it
// is.
INSTANTIATE_TEST_SUITE_P(
    TextLayout, Wrapping,
    ::testing::Values(
        WrapCase{"fits", "spawn units", W("spawn units"), {"spawn units"}},
        WrapCase{"secondWordMovesDown", "spawn units", W("spawn units") - 1.0f, {"spawn", "units"}},
        WrapCase{"spacesAtTheBreakBelongToNoLine", "ab   cd", W("ab "), {"ab", "cd"}},
        WrapCase{"newlinesAlwaysBreak", "ab\n\ncd", 10000.0f, {"ab", "", "cd"}},
        WrapCase{"aWordWiderThanTheLineBreaksBetweenLetters", "abcdef", W("abc") + 1.0f, {"abc", "def"}},
        WrapCase{"aSingleLetterTooWideStillShows", "W", 1.0f, {"W"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, CaretPositionsFollowTheAdvances) {
    EXPECT_FLOAT_EQ(TextLayout::CaretX("help", 2, 100.0f), W("he"));
    // One unit past "he" is still nearest to the caret place after it. Places outside the text
    // clamp to its ends, 0 and 4.
    EXPECT_EQ(TextLayout::IndexAtX("help", W("he") + 1.0f, 100.0f), 2u);
    EXPECT_EQ(TextLayout::IndexAtX("help", -50.0f, 100.0f), 0u);
    EXPECT_EQ(TextLayout::IndexAtX("help", 10000.0f, 100.0f), 4u);
}
