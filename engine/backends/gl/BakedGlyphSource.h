#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gl/GlyphSource.h"

namespace Vosk::Engine::Gl {

// Glyphs rasterised ahead of time into one file, for a platform with no font
// library: the same ink, advances and kerning the font gave when baked.
class BakedGlyphSource : public GlyphSource {
public:
    // The file's bytes for `codePoints` of `from`, with the kerning between every two of them.
    static std::string Bake(GlyphSource& from, const std::vector<char32_t>& codePoints);
    // Nothing, with `error` naming the fault, when the file is missing, cut short or not ours.
    static std::unique_ptr<BakedGlyphSource> Parse(const std::string& bytes, std::string& error);
    static std::unique_ptr<BakedGlyphSource> Load(const std::string& path, std::string& error);

    int BaseSize() const override { return _baseSize; }
    int LineSkip() const override { return _lineSkip; }
    bool Provides(char32_t codePoint) const override { return _glyphs.count(codePoint) != 0; }
    int Kerning(char32_t previous, char32_t next) const override;
    Ink Render(char32_t codePoint) override;

private:
    BakedGlyphSource() = default;
    static std::uint64_t PairKey(char32_t previous, char32_t next);

    int _baseSize = 0;
    int _lineSkip = 0;
    std::unordered_map<char32_t, Ink> _glyphs;
    std::unordered_map<std::uint64_t, int> _kerning;
};

}  // namespace Vosk::Engine::Gl
