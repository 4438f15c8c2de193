#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "gl/GlyphSource.h"
#include "vosk/engine/TextAlignment.h"
#include "vosk/engine/Texture.h"

namespace Vosk::Engine::Gl {

// Glyphs of one font rasterised once at a base size into a texture, and text
// laid out from them at any size.
class GlyphAtlas {
public:
    struct Quad {
        glm::vec2 min;  // pixels from the block's top-left, y up (so lines go negative)
        glm::vec2 max;
        glm::vec4 uv;
    };

    GlyphAtlas() = default;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    void Open(std::unique_ptr<GlyphSource> source);
    bool IsOpen() const { return _source != nullptr; }
    const Texture* AtlasTexture() const { return _texture.get(); }

    // Appends the glyph quads of `text` at `pixelSize`; returns the block's size.
    glm::vec2 Layout(std::string_view text, float pixelSize, TextAlignment alignment, std::vector<Quad>& out);
    glm::vec2 Measure(std::string_view text, float pixelSize);
    float LineHeightPerPixel() const;

private:
    struct Glyph {
        glm::vec2 offset;  // ink's top-left from the pen on the line's top, base pixels, y up
        glm::vec2 size;
        glm::vec4 uv;
        float advance;
        bool hasInk;
    };
    const Glyph& GlyphFor(char32_t codePoint);
    Glyph Rasterise(char32_t codePoint);
    bool Reserve(int width, int height, glm::ivec2& at);
    float LineWidth(std::u32string_view line);

    std::unique_ptr<GlyphSource> _source;
    int _baseSize = 0;
    int _lineSkip = 0;
    std::unique_ptr<Texture> _texture;
    std::unordered_map<char32_t, Glyph> _glyphs;
    glm::ivec2 _shelf{0, 0};
    int _shelfHeight = 0;
    bool _warnedFull = false;
    std::u32string _decoded;
    std::vector<std::u32string_view> _lines;
    std::vector<float> _widths;
};

}  // namespace Vosk::Engine::Gl
