// Rasterises the game's font once, for the browser build, which has no font
// library: printable ASCII and Latin-1, the replacement mark, and every other
// character the given text files (the game's records and sources) hold.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "gl/BakedGlyphSource.h"
#include "sdl/TtfGlyphSource.h"
#include "vosk/engine/Files.h"

namespace {
using Vosk::Engine::Files;
using Vosk::Engine::Gl::BakedGlyphSource;
using Vosk::Engine::Sdl::TtfGlyphSource;

// Walks UTF-8 by lead byte: its high bits tell how many continuation bytes follow, and each
// sequence of two to four bytes adds one code point.
void AddCodePoints(const std::string& text, std::set<char32_t>& into) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // Steps over single bytes: ASCII, whose printable part CodePoints() adds itself, stray
        // continuation bytes (0x80 to 0xBF), and a lead byte whose sequence would run past the end
        // of the text.
        if (extra == 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, and each further byte adds six bits: C3 A9 gives
        // 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t cp = lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        into.insert(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

std::vector<char32_t> CodePoints(int fileCount, char** files) {
    // A set, so a character found in several files is baked once and the list comes out ascending.
    std::set<char32_t> points;
    for (char32_t c = 32; c < 127; ++c) points.insert(c);
    for (char32_t c = 160; c < 256; ++c) points.insert(c);
    points.insert(0xFFFD);
    for (int i = 0; i < fileCount; ++i) {
        // A file that yields no text adds nothing and does not stop the bake.
        if (auto text = Files::ReadAllBytes(files[i])) AddCodePoints(*text, points);
    }
    return {points.begin(), points.end()};
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: wallrush-bake-glyphs OUT [TEXT_FILE...]\n");
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "wallrush-bake-glyphs: %s\n", TTF_GetError());
        return 1;
    }
    std::string error;
    auto font = TtfGlyphSource::Open(TtfGlyphSource::GAME_FONT, TtfGlyphSource::GAME_FONT_SIZE, error);
    bool ok = font != nullptr;
    if (ok) ok = Files::WriteAllBytesAtomic(argv[1], BakedGlyphSource::Bake(*font, CodePoints(argc - 2, argv + 2)), &error);
    // The font has to be closed while SDL_ttf is still up, so before TTF_Quit().
    font.reset();
    TTF_Quit();
    if (!ok) {
        std::fprintf(stderr, "wallrush-bake-glyphs: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
