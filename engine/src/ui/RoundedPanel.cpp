/*
 * Paints a panel with rounded corners and an optional outline, both as nine-slice quads from one
 * corner texture. The outline is a full panel drawn first and the fill covers its middle, so their
 * order matters.
 */
#include "vosk/engine/ui/RoundedPanel.h"

#include <algorithm>

#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/UIPainter.h"

namespace Vosk::Engine::UI {
namespace {
void DrawRounded(Canvas2D& list, const RectTransform& rect, const UIRect& local, float radius, const glm::vec4& color) {
    // A radius over half the shorter side would make opposite corners overlap: a 40 by 20 panel
    // gets at most 10. Negative values become 0.
    radius = std::clamp(radius, 0.0f, std::min(local.width, local.height) * 0.5f);
    // Borders of one half split the texture into four quarters, one for each corner.
    const glm::vec4 uvBorder(0.5f);
    UIPainter::DrawNineSlice(list, rect, local, glm::vec4(radius), UIPainter::RoundedCornerTexture(),
                             {0.0f, 0.0f, 1.0f, 1.0f}, uvBorder, color);
}
}  // namespace

void RoundedPanel::Paint(Canvas2D& list, const PaintContext& context) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const UIRect local = rect->Rect();
    const glm::vec4 fill = DrawColor(context);
    if (outlineWidth <= 0.0f) {
        if (fill.w > 0.0f) DrawRounded(list, *rect, local, cornerRadius, fill);
        return;
    }
    glm::vec4 outline = outlineColor * Tint();
    outline.w *= context.alpha;
    if (outline.w > 0.0f) DrawRounded(list, *rect, local, cornerRadius, outline);
    const UIRect inner{local.x + outlineWidth, local.y + outlineWidth, local.width - 2.0f * outlineWidth,
                       local.height - 2.0f * outlineWidth};
    // An outline that leaves no inner area is drawn alone. The smaller radius keeps both curves
    // around the same centre: 12 with a width of 2 gives 10.
    if (fill.w > 0.0f && inner.width > 0.0f && inner.height > 0.0f)
        DrawRounded(list, *rect, inner, cornerRadius - outlineWidth, fill);
}

}  // namespace Vosk::Engine::UI
