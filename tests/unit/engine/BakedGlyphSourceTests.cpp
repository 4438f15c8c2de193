/*
 * Checks that glyphs baked from a TrueType font into a byte string come back the same. Bake()
 * renders the chosen code points into bytes, Parse() rebuilds a glyph source from them, and the
 * font itself serves as the reference. Damaged or absent input must give an empty result with a
 * reason in the error string.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "gl/BakedGlyphSource.h"
#include "sdl/TtfGlyphSource.h"

namespace {
using Vosk::Engine::Gl::BakedGlyphSource;
using Vosk::Engine::Gl::GlyphSource;
using Vosk::Engine::Sdl::TtfGlyphSource;

class BakedGlyphSourceTest : public ::testing::Test {
protected:
    // SDL_ttf has to be running before a font can be opened. The fatal assertions end the set-up
    // early, so no test body runs with a null font.
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        std::string error;
        font = TtfGlyphSource::Open(TtfGlyphSource::GAME_FONT, TtfGlyphSource::GAME_FONT_SIZE, error);
        ASSERT_TRUE(font) << error;
    }
    void TearDown() override {
        // The font must be closed while SDL_ttf is still running, so it goes before TTF_Quit().
        font.reset();
        TTF_Quit();
    }
    std::unique_ptr<TtfGlyphSource> font;
};

// Appends the value as four bytes, lowest first: 65 becomes 41 00 00 00 in hex.
void PutInt(std::string& out, std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

TEST_F(BakedGlyphSourceTest, GivesBackTheInkAdvancesAndKerningTheFontGave) {
    // A kerning pair, a letter with a descender, a space, and two points outside ASCII.
    const std::vector<char32_t> points = {U'A', U'V', U'g', U' ', U'\u00e9', 0xFFFD};
    std::string error;
    auto baked = BakedGlyphSource::Parse(BakedGlyphSource::Bake(*font, points), error);
    ASSERT_TRUE(baked) << error;
    EXPECT_EQ(baked->BaseSize(), font->BaseSize());
    EXPECT_EQ(baked->LineSkip(), font->LineSkip());
    for (const char32_t c : points) {
        SCOPED_TRACE(static_cast<int>(c));
        const GlyphSource::Ink want = font->Render(c);
        const GlyphSource::Ink got = baked->Render(c);
        EXPECT_TRUE(baked->Provides(c));
        EXPECT_EQ(std::tie(got.left, got.top, got.width, got.height, got.advance),
                  std::tie(want.left, want.top, want.width, want.height, want.advance));
        EXPECT_EQ(got.alpha, want.alpha);
    }
    EXPECT_EQ(baked->Kerning(U'A', U'V'), font->Kerning(U'A', U'V'));
    // A point that was not baked is reported as not provided, though the font was open when the
    // others were baked.
    EXPECT_FALSE(baked->Provides(U'Z'));
}

TEST_F(BakedGlyphSourceTest, AFileCutShortAnywhereIsRefusedWithAReason) {
    const std::string whole = BakedGlyphSource::Bake(*font, {U'A', U'V'});
    // Tries each proper prefix, from no bytes at all to one byte short, so a cut inside the
    // header, a glyph or the last field must be noticed.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        std::string error;
        EXPECT_FALSE(BakedGlyphSource::Parse(whole.substr(0, length), error)) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
}

TEST(BakedGlyphSource, AGlyphOfAbsurdSizeIsRefusedBeforeAnythingIsAllocated) {
    std::string bytes = "WRGLYPH1";  // then one glyph, "A", a million pixels on a side
    // A side of 1 << 20 is 1,048,576 pixels and the area 2^40, more than a 32-bit product can
    // hold; the size must be refused before it is used to reserve memory.
    for (const std::int32_t value : {48, 56, 1, 65, 0, 0, 1 << 20, 1 << 20, 30}) PutInt(bytes, value);
    std::string error;
    EXPECT_FALSE(BakedGlyphSource::Parse(bytes, error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

TEST(BakedGlyphSource, AMissingFileNamesItsPath) {
    std::string error;
    EXPECT_FALSE(BakedGlyphSource::Load("/nonexistent/glyphs.bin", error));
    EXPECT_NE(error.find("/nonexistent/glyphs.bin"), std::string::npos) << error;
}

}  // namespace
