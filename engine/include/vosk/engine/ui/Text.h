#pragma once
#include <string>
#include <vector>

#include "vosk/engine/TextAlignment.h"
#include "vosk/engine/ui/Graphic.h"
#include "vosk/engine/ui/ILayoutElement.h"
#include "vosk/engine/ui/TextLayout.h"
#include "vosk/engine/ui/UIRect.h"

namespace Vosk::Engine::UI {

// A text in the rectangle, in the UI font: size in canvas units, colour,
// alignment, and wrapped between words at the rectangle's width. Text that
// does not fit runs out of the rectangle rather than vanishing.
class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool wrap = true;

    // The lines as drawn at the current width.
    const std::vector<TextLine>& Lines() const;
    float LineHeight() const;
    // The rectangle (in the object's own space) of line `index` as drawn.
    UIRect LineRect(std::size_t index) const;

    void Paint(Canvas2D& list, const PaintContext& context) const override;

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return -1.0f; }

private:
    void Refresh() const;
    struct Cache {
        std::string text;
        float fontSize = -1.0f;
        float width = -1.0f;
        bool wrap = false;
        std::vector<TextLine> lines;
        float preferredWidth = 0.0f;
    };
    mutable Cache _cache;
};

}  // namespace Vosk::Engine::UI
