/*
 * Turns text into textured quads, rasterising each character into a shared texture the first time
 * it is needed. Text is decoded from UTF-8, split into lines and walked with a pen in base pixels,
 * and the result is scaled to the wanted size at the end. Layout and Measure share the scratch
 * buffers and the glyph map, so even measuring can add glyphs to the atlas. Open must come first;
 * until then both return a zero size.
 */
#include "gl/GlyphAtlas.h"

#include <algorithm>

#include "vosk/engine/Log.h"

namespace Vosk::Engine::Gl {
namespace {
constexpr int ATLAS_SIZE = 1024;
// Room around each glyph so the smaller mip levels do not bleed neighbours in.
constexpr int PADDING = 3;
constexpr char32_t REPLACEMENT = 0xFFFD;

// Malformed bytes decode to U+FFFD, one per byte, so bad text still shows.
void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = lead;
        // The lead byte gives the number of bytes to follow and the top bits of the code point.
        // For C3 A9, extra is 1 and cp starts as 3; the loop below makes it (3 << 6) | 0x29 =
        // 0xE9.
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else if (lead >= 0x80) {
            extra = -1;
        }
        // An extra of -1 marks a byte that cannot start a sequence; a sequence cut short by the
        // end of the text fails here too.
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}
}  // namespace

void GlyphAtlas::Open(std::unique_ptr<GlyphSource> source) {
    _source = std::move(source);
    _baseSize = _source->BaseSize();
    _lineSkip = _source->LineSkip();
    // White with zero alpha: only alpha is written later, so filtering at a glyph's edge mixes in
    // no dark colour.
    _texture = std::make_unique<Texture>(ATLAS_SIZE, ATLAS_SIZE, glm::u8vec4(255, 255, 255, 0), "glyph atlas");
    for (char32_t c = 32; c < 127; ++c) GlyphFor(c);
}

float GlyphAtlas::LineHeightPerPixel() const {
    return _baseSize > 0 ? static_cast<float>(_lineSkip) / static_cast<float>(_baseSize) : 1.0f;
}

// U+FFFD is exempt from the Provides test, or a font without it would recurse for ever. The
// returned reference outlives later insertions, since an unordered_map does not move its elements.
const GlyphAtlas::Glyph& GlyphAtlas::GlyphFor(char32_t codePoint) {
    if (auto found = _glyphs.find(codePoint); found != _glyphs.end()) return found->second;
    if (!_source->Provides(codePoint) && codePoint != REPLACEMENT) return GlyphFor(REPLACEMENT);
    return _glyphs.emplace(codePoint, Rasterise(codePoint)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Rasterise(char32_t codePoint) {
    const GlyphSource::Ink ink = _source->Render(codePoint);
    Glyph glyph{};
    glyph.advance = static_cast<float>(ink.advance);
    glm::ivec2 at;
    // A glyph without ink or room still keeps its advance, so the pen moves on. It is cached like
    // that, so a glyph that found no room is not tried again.
    if (ink.width <= 0 || !Reserve(ink.width, ink.height, at)) return glyph;
    std::uint8_t* atlas = _texture->Data();
    // The atlas keeps row 0 at the bottom, so the ink's rows go in upside down.
    for (int y = 0; y < ink.height; ++y) {
        // With at.y 3 and a height of 10, ink row 0 lands in atlas row 12 and ink row 9 in row 3.
        const int atlasRow = at.y + ink.height - 1 - y;
        for (int x = 0; x < ink.width; ++x) {
            atlas[(atlasRow * ATLAS_SIZE + at.x + x) * 4 + 3] = ink.alpha[static_cast<std::size_t>(y * ink.width + x)];
        }
    }
    _texture->MarkChanged();
    glyph.hasInk = true;
    glyph.offset = {static_cast<float>(ink.left), -static_cast<float>(ink.top)};
    glyph.size = {static_cast<float>(ink.width), static_cast<float>(ink.height)};
    const float s = 1.0f / ATLAS_SIZE;
    glyph.uv = {static_cast<float>(at.x) * s, static_cast<float>(at.y) * s, static_cast<float>(at.x + ink.width) * s,
                static_cast<float>(at.y + ink.height) * s};
    return glyph;
}

// Packs glyphs left to right on shelves, each new shelf starting past the tallest glyph of the
// last. A first glyph 20 wide goes to x 3 and moves the shelf to 23, so the next starts at 26 with
// three clear pixels between them.
bool GlyphAtlas::Reserve(int width, int height, glm::ivec2& at) {
    if (_shelf.x + width + PADDING > ATLAS_SIZE) {
        _shelf = {0, _shelf.y + _shelfHeight + PADDING};
        _shelfHeight = 0;
    }
    if (_shelf.y + height + PADDING > ATLAS_SIZE || width + PADDING > ATLAS_SIZE) {
        if (!_warnedFull) Log::Warning("the glyph atlas is full; further new characters are not drawn");
        _warnedFull = true;
        return false;
    }
    at = _shelf + glm::ivec2(PADDING);
    _shelf.x += width + PADDING;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

// Must add kerning and advances just as Layout moves its pen, or centred and right-aligned lines
// would be misplaced.
float GlyphAtlas::LineWidth(std::u32string_view line) {
    float width = 0.0f;
    char32_t previous = 0;
    for (const char32_t c : line) {
        if (previous) width += static_cast<float>(_source->Kerning(previous, c));
        width += GlyphFor(c).advance;
        previous = c;
    }
    return width;
}

// Quads are appended, so `out` keeps what it already held. The views in _lines point into
// _decoded, which must stay unchanged until the last loop ends.
glm::vec2 GlyphAtlas::Layout(std::string_view text, float pixelSize, TextAlignment alignment, std::vector<Quad>& out) {
    if (!_source || text.empty() || pixelSize <= 0.0f) return glm::vec2(0.0f);
    DecodeUtf8(text, _decoded);
    const std::u32string_view all(_decoded);
    const float scale = pixelSize / static_cast<float>(_baseSize);
    // Widths first: alignment needs the widest line.
    std::vector<std::u32string_view>& lines = _lines;
    lines.clear();
    // A newline at the end yields one more, empty line, so "a\n" is two lines high.
    for (std::size_t start = 0;;) {
        const std::size_t end = all.find(U'\n', start);
        lines.push_back(all.substr(start, end == std::u32string_view::npos ? std::u32string_view::npos : end - start));
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    std::vector<float>& widths = _widths;
    widths.clear();
    float widest = 0.0f;
    for (const auto line : lines) {
        widths.push_back(LineWidth(line));
        widest = std::max(widest, widths.back());
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // In a block 100 wide, a line of 60 starts at 20 when centred and at 40 when
        // right-aligned.
        float pen = alignment == TextAlignment::Left     ? 0.0f
                    : alignment == TextAlignment::Center ? (widest - widths[i]) * 0.5f
                                                         : widest - widths[i];
        const float lineTop = -static_cast<float>(i) * static_cast<float>(_lineSkip);
        char32_t previous = 0;
        for (const char32_t c : lines[i]) {
            if (previous) pen += static_cast<float>(_source->Kerning(previous, c));
            const Glyph& g = GlyphFor(c);
            if (g.hasInk) {
                const glm::vec2 topLeft(pen + g.offset.x, lineTop + g.offset.y);
                out.push_back({glm::vec2(topLeft.x, topLeft.y - g.size.y) * scale,
                               glm::vec2(topLeft.x + g.size.x, topLeft.y) * scale, g.uv});
            }
            pen += g.advance;
            previous = c;
        }
    }
    return glm::vec2(widest, static_cast<float>(_lineSkip) * static_cast<float>(lines.size())) * scale;
}

// Splits and sums as Layout does, so both return the same size for the same text.
glm::vec2 GlyphAtlas::Measure(std::string_view text, float pixelSize) {
    if (!_source || text.empty() || pixelSize <= 0.0f) return glm::vec2(0.0f);
    DecodeUtf8(text, _decoded);
    const std::u32string_view all(_decoded);
    float widest = 0.0f;
    int lines = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = all.find(U'\n', start);
        widest = std::max(widest, LineWidth(all.substr(start, end == std::u32string_view::npos ? end : end - start)));
        ++lines;
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    const float scale = pixelSize / static_cast<float>(_baseSize);
    return glm::vec2(widest, static_cast<float>(_lineSkip * lines)) * scale;
}

}  // namespace Vosk::Engine::Gl
