#pragma once
#include <memory>
#include <string>

#include "gl/GlyphSource.h"

typedef struct _TTF_Font TTF_Font;

namespace Vosk::Engine::Sdl {

// A TrueType font through SDL2_ttf (TTF_Init must have run).
class TtfGlyphSource : public Gl::GlyphSource {
public:
    // The game's font and the size its atlas is rasterised at.
    static constexpr const char* GAME_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int GAME_FONT_SIZE = 48;

    static std::unique_ptr<TtfGlyphSource> Open(const std::string& fontPath, int basePixelSize, std::string& error);
    ~TtfGlyphSource() override;
    TtfGlyphSource(const TtfGlyphSource&) = delete;
    TtfGlyphSource& operator=(const TtfGlyphSource&) = delete;

    int BaseSize() const override { return _baseSize; }
    int LineSkip() const override;
    bool Provides(char32_t codePoint) const override;
    int Kerning(char32_t previous, char32_t next) const override;
    Ink Render(char32_t codePoint) override;

private:
    TtfGlyphSource(TTF_Font* font, int baseSize) : _font(font), _baseSize(baseSize) {}
    TTF_Font* _font;
    int _baseSize;
};

}  // namespace Vosk::Engine::Sdl
