/*
 * Draws single glyphs from a TTF font into tightly cropped alpha bitmaps and answers the metric
 * questions needed to lay them out. Open either returns an object that owns its font handle or
 * fills in the error, so the other methods use the handle unchecked. Render measures the glyph,
 * rasterises it in white and cuts away the empty border.
 */
#include "sdl/TtfGlyphSource.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

namespace Vosk::Engine::Sdl {

std::unique_ptr<TtfGlyphSource> TtfGlyphSource::Open(const std::string& fontPath, int basePixelSize,
                                                     std::string& error) {
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), basePixelSize);
    if (!font) {
        error = "cannot open the font " + fontPath + ": " + TTF_GetError();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return std::unique_ptr<TtfGlyphSource>(new TtfGlyphSource(font, basePixelSize));
}

// Has to run before TTF_Quit, which ends the library the font belongs to.
TtfGlyphSource::~TtfGlyphSource() { TTF_CloseFont(_font); }

int TtfGlyphSource::LineSkip() const { return TTF_FontLineSkip(_font); }

bool TtfGlyphSource::Provides(char32_t codePoint) const { return TTF_GlyphIsProvided32(_font, codePoint) != 0; }

int TtfGlyphSource::Kerning(char32_t previous, char32_t next) const {
    return TTF_GetFontKerningSizeGlyphs32(_font, previous, next);
}

Gl::GlyphSource::Ink TtfGlyphSource::Render(char32_t codePoint) {
    Ink ink;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Read before rasterising, so a glyph that yields no picture still returns its advance.
    TTF_GlyphMetrics32(_font, codePoint, &minX, &maxX, &minY, &maxY, &ink.advance);
    ink.left = minX;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(_font, codePoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return ink;
    // RGBA32 keeps alpha in the fourth byte whatever the machine's byte order, hence the + 3 in
    // the reads below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return ink;
    // The ink's box inside the surface, whose top row is the line's top.
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    // The box starts inside out: if no pixel has alpha, right stays -1 and the crop is skipped.
    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            if (pixels[y * rgba->pitch + x * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right >= left) {
        ink.top = top;
        // Both edges are inclusive: columns 3 to 10 make a width of 8.
        ink.width = right - left + 1;
        ink.height = bottom - top + 1;
        ink.alpha.resize(static_cast<std::size_t>(ink.width * ink.height));
        for (int y = 0; y < ink.height; ++y) {
            for (int x = 0; x < ink.width; ++x) {
                // The copy is packed with no gaps, while surface rows are pitch bytes apart and
                // may be padded.
                ink.alpha[static_cast<std::size_t>(y * ink.width + x)] =
                    pixels[(top + y) * rgba->pitch + (left + x) * 4 + 3];
            }
        }
    }
    SDL_FreeSurface(rgba);
    return ink;
}

}  // namespace Vosk::Engine::Sdl
