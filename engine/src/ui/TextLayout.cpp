/*
 * Splits text into lines, stored as byte ranges with their widths, and converts between byte
 * positions and horizontal offsets. Lines cuts at newlines and passes each paragraph to
 * WrapParagraph, which fills lines greedily and prefers to break at spaces. The ranges point into
 * the text they were made from and must be used with that same text.
 */
#include "vosk/engine/ui/TextLayout.h"

#include <cmath>
#include <limits>

#include "vosk/engine/ui/FontMetrics.h"

namespace Vosk::Engine::UI {
namespace {
// Rounding of the sums must never push a line that fits exactly onto two.
constexpr float FIT_TOLERANCE = 0.01f;
constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();

// With 10 units per character and a limit of 50, "abc def" overflows at the e. The line closes
// before the space as bytes 0 to 3, width 30, and the next begins at the d, already 10 wide.
void WrapParagraph(std::string_view text, std::size_t begin, std::size_t end, float size, bool wrap, float maxWidth,
                   std::vector<TextLine>& out) {
    std::size_t lineStart = begin;
    float width = 0.0f;
    std::size_t breakAt = NONE;  // first byte of the last run of spaces
    float breakWidth = 0.0f;
    std::size_t resumeAt = begin;  // first byte after that run
    bool previousWasSpace = false;
    for (std::size_t i = begin; i < end;) {
        std::size_t next = i;
        const char32_t c = FontMetrics::NextCodePoint(text, next);
        const float advance = FontMetrics::Advance(c, size);
        if (c == U' ') {
            // Marks the start of a run of spaces, so the width of trailing spaces is left out.
            // Spaces at the very start of a line are no break point, as breaking there would give
            // an empty line.
            if (!previousWasSpace && i > lineStart) {
                breakAt = i;
                breakWidth = width;
            }
            resumeAt = next;
            previousWasSpace = true;
        } else {
            // Spaces never trigger a wrap themselves and may hang over the edge. It is a loop
            // because the part carried over can still be too long with the new character.
            // Requiring i beyond lineStart puts at least one character on each line, so even a
            // tiny width comes to an end.
            while (wrap && i > lineStart && width + advance > maxWidth + FIT_TOLERANCE) {
                if (breakAt != NONE) {
                    out.push_back({lineStart, breakAt, breakWidth});
                    lineStart = resumeAt;
                    width = FontMetrics::LineWidth(text.substr(lineStart, i - lineStart), size);
                    breakAt = NONE;
                } else {
                    // No space to break at, so the word is cut right before the character that
                    // does not fit.
                    out.push_back({lineStart, i, width});
                    lineStart = i;
                    width = 0.0f;
                }
            }
            previousWasSpace = false;
        }
        width += advance;
        i = next;
    }
    // Runs even for an empty paragraph, which is how blank lines survive.
    out.push_back({lineStart, end, width});
}
}  // namespace

// An empty text gives one empty line, and "a\n" gives two. A width of zero or less turns wrapping
// off, since otherwise each character would get its own line.
std::vector<TextLine> TextLayout::Lines(std::string_view text, float size, bool wrap, float maxWidth) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        WrapParagraph(text, start, end, size, wrap && maxWidth > 0.0f, maxWidth, lines);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

float TextLayout::CaretX(std::string_view line, std::size_t index, float size) {
    return FontMetrics::LineWidth(line.substr(0, std::min(index, line.size())), size);
}

// Picks the nearer side of the character hit: with 10 units each, x = 4 gives index 0 and x = 6
// gives 1. The result is the start of a character, or the line's length when x lies beyond the
// last middle.
std::size_t TextLayout::IndexAtX(std::string_view line, float x, float size) {
    float left = 0.0f;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t next = i;
        const float advance = FontMetrics::Advance(FontMetrics::NextCodePoint(line, next), size);
        if (x < left + advance * 0.5f) return i;
        left += advance;
        i = next;
    }
    return line.size();
}

}  // namespace Vosk::Engine::UI
