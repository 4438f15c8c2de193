#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace Vosk::Engine::UI {

// Advance widths of the UI font from a table of the font file itself, so a
// headless run measures, wraps and aligns text to the same pixel as the window.
// Sizes are the font's em in pixels (or in canvas units: the numbers scale).
class FontMetrics {
public:
    static float Advance(char32_t codePoint, float size);
    // Width of the widest line and height of all lines; '\n' breaks lines.
    static glm::vec2 Measure(std::string_view text, float size);
    static float LineWidth(std::string_view line, float size);
    static float LineHeight(float size);
    static float Ascent(float size);

    // Decodes one code point at `index` and moves `index` past it; a malformed
    // byte reads as U+FFFD and counts one byte.
    static char32_t NextCodePoint(std::string_view text, std::size_t& index);
    static void AppendUtf8(std::string& out, char32_t codePoint);
    // Byte offset of the code point before `index` (0 at the start).
    static std::size_t PreviousBoundary(std::string_view text, std::size_t index);
    static std::size_t NextBoundary(std::string_view text, std::size_t index);
};

}  // namespace Vosk::Engine::UI
