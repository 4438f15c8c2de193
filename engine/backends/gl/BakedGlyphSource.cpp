/*
 * Packs the glyphs and kerning of another glyph source into one byte string, and reads such a
 * string back as a source that needs no font library. Bake writes a magic tag, the two metrics, a
 * counted list of glyphs and a counted list of kerning pairs. Parse takes the same fields in the
 * same order through Reader, so a change on one side needs its twin on the other. Lookups then
 * answer from two hash maps.
 */
#include "gl/BakedGlyphSource.h"

#include <cstring>

#include "vosk/engine/Files.h"

namespace Vosk::Engine::Gl {
namespace {
constexpr char MAGIC[8] = {'W', 'R', 'G', 'L', 'Y', 'P', 'H', '1'};
// Far beyond any font's glyph: a larger size in a file is damage, not a glyph.
constexpr int MAX_GLYPH_SIDE = 4096;

// Lowest byte first, whatever the machine's own order: 258 goes out as 02 01 00 00.
void PutInt(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Reads little-endian fields in order; once one is missing every later read fails too.
class Reader {
public:
    explicit Reader(const std::string& bytes) : _bytes(bytes) {}
    bool Int(std::int32_t& value) {
        if (!Has(4)) return false;
        std::uint32_t bits = 0;
        // The step through unsigned char keeps a byte such as 0xFF from being sign-extended over
        // the higher bits.
        for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(_bytes[_at++])) << (8 * i);
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    bool Bytes(std::size_t count, std::vector<std::uint8_t>& out) {
        if (!Has(count)) return false;
        out.assign(_bytes.begin() + static_cast<std::ptrdiff_t>(_at),
                   _bytes.begin() + static_cast<std::ptrdiff_t>(_at + count));
        _at += count;
        return true;
    }
    bool Magic() {
        // Compares from the start of the buffer, not from _at, so this has to be the first read.
        if (!Has(sizeof MAGIC) || std::memcmp(_bytes.data(), MAGIC, sizeof MAGIC) != 0) return false;
        _at += sizeof MAGIC;
        return true;
    }

private:
    // Subtracting cannot wrap, because _at moves only after this check and so never passes the
    // end; _at + count could overflow.
    bool Has(std::size_t count) const { return _bytes.size() - _at >= count; }
    const std::string& _bytes;
    std::size_t _at = 0;
};

bool ReadInk(Reader& in, std::int32_t& codePoint, GlyphSource::Ink& ink) {
    std::int32_t left = 0, top = 0, width = 0, height = 0, advance = 0;
    if (!in.Int(codePoint) || !in.Int(left) || !in.Int(top) || !in.Int(width) || !in.Int(height) || !in.Int(advance)) {
        return false;
    }
    // Must come before the multiplication: a negative side would turn into a huge size_t, while
    // two sides at the limit ask for 16,777,216 bytes at most.
    if (width < 0 || height < 0 || width > MAX_GLYPH_SIDE || height > MAX_GLYPH_SIDE) return false;
    ink = {left, top, width, height, advance, {}};
    return in.Bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), ink.alpha);
}
}  // namespace

std::string BakedGlyphSource::Bake(GlyphSource& from, const std::vector<char32_t>& codePoints) {
    std::string out(MAGIC, sizeof MAGIC);
    PutInt(out, from.BaseSize());
    PutInt(out, from.LineSkip());
    std::vector<char32_t> provided;
    for (const char32_t c : codePoints) {
        if (from.Provides(c)) provided.push_back(c);
    }
    PutInt(out, static_cast<std::int32_t>(provided.size()));
    for (const char32_t c : provided) {
        const Ink ink = from.Render(c);
        for (const int value : {static_cast<int>(c), ink.left, ink.top, ink.width, ink.height, ink.advance}) {
            PutInt(out, value);
        }
        out.append(ink.alpha.begin(), ink.alpha.end());
    }
    // Pairs collect in a buffer of their own because their count stands before them in the file
    // and is known only after the loops. Order matters, so 100 glyphs mean 10,000 queries.
    std::string pairs;
    std::int32_t count = 0;
    for (const char32_t a : provided) {
        for (const char32_t b : provided) {
            const int kerning = from.Kerning(a, b);
            // Kerning answers 0 for a pair it does not find, so zero pairs need no space.
            if (kerning == 0) continue;
            PutInt(pairs, static_cast<std::int32_t>(a));
            PutInt(pairs, static_cast<std::int32_t>(b));
            PutInt(pairs, kerning);
            ++count;
        }
    }
    PutInt(out, count);
    return out + pairs;
}

std::unique_ptr<BakedGlyphSource> BakedGlyphSource::Parse(const std::string& bytes, std::string& error) {
    Reader in(bytes);
    std::unique_ptr<BakedGlyphSource> source(new BakedGlyphSource());
    std::int32_t glyphs = 0;
    if (!in.Magic()) {
        error = "not a baked glyph file";
        return nullptr;
    }
    if (!in.Int(source->_baseSize) || !in.Int(source->_lineSkip) || !in.Int(glyphs) || source->_baseSize <= 0 ||
        glyphs < 0) {
        error = "the baked glyph file's header is damaged";
        return nullptr;
    }
    for (std::int32_t i = 0; i < glyphs; ++i) {
        std::int32_t codePoint = 0;
        Ink ink;
        if (!ReadInk(in, codePoint, ink)) {
            error = "the baked glyph file is cut short or damaged at glyph " + std::to_string(i);
            return nullptr;
        }
        source->_glyphs[static_cast<char32_t>(codePoint)] = std::move(ink);
    }
    std::int32_t pairs = 0;
    bool whole = in.Int(pairs) && pairs >= 0;
    for (std::int32_t i = 0; whole && i < pairs; ++i) {
        std::int32_t a = 0, b = 0, kerning = 0;
        whole = in.Int(a) && in.Int(b) && in.Int(kerning);
        // A failed read still stores an entry here, but it ends the loop and the whole source is
        // then dropped.
        source->_kerning[PairKey(static_cast<char32_t>(a), static_cast<char32_t>(b))] = kerning;
    }
    if (!whole) {
        error = "the baked glyph file's kerning is cut short";
        return nullptr;
    }
    return source;
}

std::unique_ptr<BakedGlyphSource> BakedGlyphSource::Load(const std::string& path, std::string& error) {
    auto bytes = Files::ReadAllBytes(path, &error);
    if (!bytes) {
        error = "cannot read " + path + ": " + error;
        return nullptr;
    }
    auto source = Parse(*bytes, error);
    if (!source) error = path + ": " + error;
    return source;
}

// The first glyph fills the high 32 bits, so (a, b) and (b, a) get different keys. The cast comes
// first because a 32-bit value cannot be shifted by 32.
std::uint64_t BakedGlyphSource::PairKey(char32_t previous, char32_t next) {
    return (static_cast<std::uint64_t>(previous) << 32) | next;
}

int BakedGlyphSource::Kerning(char32_t previous, char32_t next) const {
    const auto found = _kerning.find(PairKey(previous, next));
    return found == _kerning.end() ? 0 : found->second;
}

// An unknown code point gives an empty Ink, not an error; Provides tells the two apart.
GlyphSource::Ink BakedGlyphSource::Render(char32_t codePoint) {
    const auto found = _glyphs.find(codePoint);
    return found == _glyphs.end() ? Ink{} : found->second;
}

}  // namespace Vosk::Engine::Gl
