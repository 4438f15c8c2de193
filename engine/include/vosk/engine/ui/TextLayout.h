#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace Vosk::Engine::UI {

// One laid-out line: bytes [begin, end) of the text and its width.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
};

// Breaks text into lines at '\n' and, when wrapping, between words so no line
// is wider than `maxWidth`; a word wider than the whole line is broken between
// letters rather than left sticking out. The spaces at a wrap point belong to
// neither line.
class TextLayout {
public:
    static std::vector<TextLine> Lines(std::string_view text, float size, bool wrap, float maxWidth);
    // X of the caret before byte `index` on a single line.
    static float CaretX(std::string_view line, std::size_t index, float size);
    // The caret position (byte offset) nearest to `x` on a single line.
    static std::size_t IndexAtX(std::string_view line, float x, float size);
};

}  // namespace Vosk::Engine::UI
