/*
 * Measures text with an installed measurer, or estimates from the longest line and the line count
 * when there is none. Measurer and line height share one static and are replaced together.
 */
#include "vosk/engine/TextMetrics.h"

#include <algorithm>

namespace Vosk::Engine {
namespace {
// DejaVu Sans: an average advance a little over half the em, a line 1.164 em.
constexpr float ESTIMATED_ADVANCE = 0.56f;
constexpr float DEJAVU_LINE_HEIGHT = 1.164f;

struct Installed {
    TextMetrics::Measurer measurer;
    float lineHeight = DEJAVU_LINE_HEIGHT;
};
Installed& I() {
    static Installed installed;
    return installed;
}

// At size 10, "ab\nabc" has two lines, the widest of 3 code points: 16.8 wide and 23.28 high.
glm::vec2 Estimate(std::string_view text, float pixelSize) {
    int lines = 1;
    int widest = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // On the last line end is npos, and substr cuts the oversized count to what remains.
        widest = std::max(widest, TextMetrics::CodePointCount(text.substr(start, end - start)));
        if (end == std::string_view::npos) break;
        ++lines;
        start = end + 1;
    }
    return {static_cast<float>(widest) * ESTIMATED_ADVANCE * pixelSize,
            static_cast<float>(lines) * DEJAVU_LINE_HEIGHT * pixelSize};
}
}  // namespace

glm::vec2 TextMetrics::Measure(std::string_view text, float pixelSize) {
    if (text.empty() || pixelSize <= 0.0f) return glm::vec2(0.0f);
    return I().measurer ? I().measurer(text, pixelSize) : Estimate(text, pixelSize);
}

float TextMetrics::LineHeight(float pixelSize) { return I().lineHeight * pixelSize; }

void TextMetrics::SetMeasurer(Measurer measurer, float lineHeightPerPixel) {
    // Tests the measurer before the move below empties it; without one, the given line height is
    // ignored.
    I().lineHeight = measurer && lineHeightPerPixel > 0.0f ? lineHeightPerPixel : DEJAVU_LINE_HEIGHT;
    I().measurer = std::move(measurer);
}

int TextMetrics::CodePointCount(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so a two-byte letter counts
        // once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace Vosk::Engine
