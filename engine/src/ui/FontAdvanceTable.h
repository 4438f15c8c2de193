#pragma once

namespace Vosk::Engine::UI {

struct FontAdvance {
    char32_t codePoint;
    int advance;  // font units
};

// DejaVu Sans, the font the window draws UI text with (see
// scripts/gen-font-metrics.py). Sorted by code point.
extern const int FONT_UNITS_PER_EM;
extern const int FONT_ASCENDER;
extern const int FONT_DESCENDER;
extern const int FONT_LINE_GAP;
extern const int FONT_FALLBACK_ADVANCE;
extern const FontAdvance FONT_ADVANCES[];
extern const int FONT_ADVANCE_COUNT;

}  // namespace Vosk::Engine::UI
