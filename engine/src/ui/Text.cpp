/*
 * Lays out a text inside its rectangle and paints it line by line. Refresh keeps the split lines
 * and natural width in a cache, and Lines and PreferredSize go through it before reading. Paint
 * asks LineRect for each line's box, converts it to screen space and hands the matching bytes of
 * the text to the canvas.
 */
#include "vosk/engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "vosk/engine/Canvas2D.h"
#include "vosk/engine/Transform.h"
#include "vosk/engine/ui/FontMetrics.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/UIPainter.h"

namespace Vosk::Engine::UI {

// Text changes far less often than it is read; layout asks many times a frame.
void Text::Refresh() const {
    const RectTransform* rect = rectTransform();
    const float width = rect ? rect->Size().x : 0.0f;
    // The cache has two levels: new text or font size measures everything again, while a new width
    // or wrap setting just splits the lines again. Inputs are compared on each read, so the public
    // fields can be changed without notifying anyone.
    const bool sameText = _cache.text == text && _cache.fontSize == fontSize;
    if (sameText && _cache.width == width && _cache.wrap == wrap) return;
    if (!sameText) {
        _cache.text = text;
        _cache.fontSize = fontSize;
        // Measured without the rectangle's width, so the preferred width does not depend on the
        // width layout last gave it.
        _cache.preferredWidth = FontMetrics::Measure(text, fontSize).x;
    }
    _cache.width = width;
    _cache.wrap = wrap;
    _cache.lines = TextLayout::Lines(text, fontSize, wrap, width);
}

// The reference points into the cache, and a later call after a change replaces what it shows.
const std::vector<TextLine>& Text::Lines() const {
    Refresh();
    return _cache.lines;
}

float Text::LineHeight() const { return FontMetrics::LineHeight(fontSize); }

// Works with y pointing up, from the top of the whole block downwards. An index past the last line
// gives a box of zero width at the place the alignment dictates.
UIRect Text::LineRect(std::size_t index) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return {};
    const UIRect r = rect->Rect();
    const auto& lines = Lines();
    const float lineHeight = LineHeight();
    const float block = lineHeight * static_cast<float>(lines.size());
    float top = r.y + r.height;
    // In a box 100 high, a block of 40 gets its top at (100 + 40) / 2 = 70, leaving 30 free above
    // and below.
    if (verticalAlignment == VerticalAlignment::Middle) top = r.y + (r.height + block) * 0.5f;
    if (verticalAlignment == VerticalAlignment::Bottom) top = r.y + block;
    const float width = index < lines.size() ? lines[index].width : 0.0f;
    float left = r.x;
    if (alignment == TextAlignment::Center) left = r.x + (r.width - width) * 0.5f;
    if (alignment == TextAlignment::Right) left = r.x + r.width - width;
    return {left, top - lineHeight * static_cast<float>(index + 1), width, lineHeight};
}

void Text::Paint(Canvas2D& list, const PaintContext& context) const {
    const RectTransform* rect = rectTransform();
    const glm::vec4 drawColor = DrawColor(context);
    if (!rect || text.empty() || drawColor.w <= 0.0f) return;
    // The absolute value keeps the font size positive when the object is mirrored.
    const float scale = std::abs(rect->transform().LossyScale().y);
    const auto& lines = Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        // Blank lines are not drawn but still use up their index, so the lines below keep their
        // place.
        if (line.end <= line.begin) continue;
        // Each line goes in a box exactly its measured width, so the window's
        // placement of the glyphs cannot drift from the layout's.
        const auto quad = UIPainter::ScreenQuad(*rect, LineRect(i));
        // The canvas takes an upright box, so the four corners are reduced to the smallest one
        // around them.
        glm::vec2 min = quad[0];
        glm::vec2 max = quad[0];
        for (const glm::vec2& corner : quad) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
        // Left and top, because LineRect has already applied the text's own alignment.
        list.DrawText(std::string_view(text).substr(line.begin, line.end - line.begin), UIRect::FromMinMax(min, max).ToVec4(),
                      fontSize * scale, drawColor, TextAlignment::Left, VerticalAlignment::Top);
    }
}

float Text::MinSize(int) const { return 0.0f; }

// The height follows from the lines at the current width, so the width has to be settled before
// the height is asked for.
float Text::PreferredSize(int axis) const {
    Refresh();
    return axis == 0 ? _cache.preferredWidth : LineHeight() * static_cast<float>(_cache.lines.size());
}

}  // namespace Vosk::Engine::UI
