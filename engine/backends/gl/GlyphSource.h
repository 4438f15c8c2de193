#pragma once
#include <cstdint>
#include <vector>

namespace Vosk::Engine::Gl {

// Where an atlas gets its glyphs: a font rasterised on the spot, or glyphs
// baked ahead of time for a platform that has no font library.
class GlyphSource {
public:
    // One glyph's ink cropped to its box, rows top to bottom.
    struct Ink {
        int left = 0;    // ink's left edge from the pen, base pixels
        int top = 0;     // ink's top row below the line's top, base pixels
        int width = 0;   // 0: no ink (a space)
        int height = 0;
        int advance = 0;
        std::vector<std::uint8_t> alpha;
    };

    virtual ~GlyphSource() = default;
    virtual int BaseSize() const = 0;
    virtual int LineSkip() const = 0;
    virtual bool Provides(char32_t codePoint) const = 0;
    virtual int Kerning(char32_t previous, char32_t next) const = 0;
    virtual Ink Render(char32_t codePoint) = 0;
};

}  // namespace Vosk::Engine::Gl
