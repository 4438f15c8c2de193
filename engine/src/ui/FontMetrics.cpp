/*
 * Measures UI text from a table of character widths and steps through UTF-8 strings. Widths are
 * added up in whole font units and scaled to the text size once per line. NextCodePoint does all
 * the decoding, and both the measuring and the boundary methods rest on it, so they agree on where
 * a character begins even in malformed text.
 */
#include "vosk/engine/ui/FontMetrics.h"

#include <algorithm>
#include <array>

#include "FontAdvanceTable.h"

namespace Vosk::Engine::UI {
namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

int SearchAdvance(char32_t codePoint) {
    const FontAdvance* begin = FONT_ADVANCES;
    const FontAdvance* end = FONT_ADVANCES + FONT_ADVANCE_COUNT;
    // lower_bound stops at the first entry not below the code point, which may be a later
    // character or the end of the table; both cases get the fallback width.
    const FontAdvance* found =
        std::lower_bound(begin, end, codePoint, [](const FontAdvance& a, char32_t c) { return a.codePoint < c; });
    return found != end && found->codePoint == codePoint ? found->advance : FONT_FALLBACK_ADVANCE;
}

// Nearly every character the game shows is ASCII: those are looked up directly.
int AdvanceUnits(char32_t codePoint) {
    static const auto ascii = [] {
        std::array<int, 128> table{};
        for (char32_t c = 0; c < 128; ++c) table[c] = SearchAdvance(c);
        return table;
    }();
    return codePoint < 128 ? ascii[codePoint] : SearchAdvance(codePoint);
}

float Em(float size) { return size / static_cast<float>(FONT_UNITS_PER_EM); }

// In UTF-8 the bytes after the first of a sequence have 10 as their top two bits.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

float FontMetrics::Advance(char32_t codePoint, float size) {
    return static_cast<float>(AdvanceUnits(codePoint)) * Em(size);
}

float FontMetrics::LineWidth(std::string_view line, float size) {
    int units = 0;
    // NextCodePoint moves i on by at least one byte, even on malformed input, so the loop ends.
    for (std::size_t i = 0; i < line.size();) units += AdvanceUnits(NextCodePoint(line, i));
    return static_cast<float>(units) * Em(size);
}

glm::vec2 FontMetrics::Measure(std::string_view text, float size) {
    if (text.empty()) return glm::vec2(0.0f);
    float widest = 0.0f;
    int lines = 0;
    std::size_t start = 0;
    // Each newline opens another line, even with nothing after it: a letter followed by one
    // newline measures two lines high. Only an empty text has no height.
    while (true) {
        const std::size_t end = text.find('\n', start);
        widest = std::max(widest, LineWidth(text.substr(start, end == std::string_view::npos ? end : end - start), size));
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * LineHeight(size)};
}

float FontMetrics::LineHeight(float size) {
    // The descender is subtracted, so it has to be negative to add height: an ascender of 1900, a
    // descender of -500 and no gap would make 2400 units.
    return static_cast<float>(FONT_ASCENDER - FONT_DESCENDER + FONT_LINE_GAP) * Em(size);
}

float FontMetrics::Ascent(float size) { return static_cast<float>(FONT_ASCENDER) * Em(size); }

// Needs an index inside the text, and moves it past what was read. A bad first byte, a sequence
// cut off by the end or a wrong following byte gives the replacement character and moves on by a
// single byte, so decoding resumes at the very next one.
char32_t FontMetrics::NextCodePoint(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        ++index;
        return REPLACEMENT;
    }
    if (index + static_cast<std::size_t>(length) > text.size()) {
        ++index;
        return REPLACEMENT;
    }
    for (int k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[index + static_cast<std::size_t>(k)]);
        if (!IsContinuation(byte)) {
            ++index;
            return REPLACEMENT;
        }
        // Each following byte adds six low bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as
        // 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    index += static_cast<std::size_t>(length);
    return value;
}

// The reverse of NextCodePoint: the value's range sets the length, the following bytes take six
// bits each and the first byte the rest. U+00E9 becomes C3 A9.
void FontMetrics::AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::size_t FontMetrics::PreviousBoundary(std::string_view text, std::size_t index) {
    index = std::min(index, text.size());
    if (index == 0) return 0;
    std::size_t at = index - 1;
    // Step back over continuation bytes, but never more than a code point's worth.
    for (int k = 0; k < 3 && at > 0 && IsContinuation(static_cast<unsigned char>(text[at])); ++k) --at;
    // The step back counts only if decoding from there ends exactly at index. Otherwise the bytes
    // are malformed, and a single byte is taken as one character, just as NextCodePoint does.
    std::size_t probe = at;
    NextCodePoint(text, probe);
    return probe == index ? at : index - 1;
}

std::size_t FontMetrics::NextBoundary(std::string_view text, std::size_t index) {
    if (index >= text.size()) return text.size();
    NextCodePoint(text, index);
    return index;
}

}  // namespace Vosk::Engine::UI
