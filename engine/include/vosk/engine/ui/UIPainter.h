#pragma once
#include <array>

#include <glm/glm.hpp>

#include "vosk/engine/ui/UIRect.h"

namespace Vosk::Engine {
class Canvas2D;
class Texture;
}  // namespace Vosk::Engine

namespace Vosk::Engine::UI {

class Canvas;
class RectTransform;

// Fills a canvas's draw list from its widget tree; the window draws the list.
class UIPainter {
public:
    static void PaintBatch(Canvas& batch, Canvas2D& list);

    // Screen corners (bottom-left, bottom-right, top-right, top-left) of a
    // rectangle given in the object's own space.
    static std::array<glm::vec2, 4> ScreenQuad(const RectTransform& rect, const UIRect& local);
    // Nine parts: corners of `border` (left, bottom, right, top, own-space
    // units) stay fixed while the edges and the middle stretch; `uvBorder` is
    // the same border in texture coordinates of the `uv` rectangle. Borders
    // wider than the rectangle shrink to fit.
    static void DrawNineSlice(Canvas2D& list, const RectTransform& rect, const UIRect& local, glm::vec4 border,
                              const Texture* texture, const glm::vec4& uv, const glm::vec4& uvBorder,
                              const glm::vec4& color);
    // A grey copy of `texture`, made once and redone when the texture changes.
    static const Texture* GrayscaleOf(const Texture* texture);
    // A white texture with rounded corners of RADIUS pixels, for nine-slicing.
    static const Texture* RoundedCornerTexture();
    static constexpr int ROUNDED_CORNER_RADIUS = 64;
};

}  // namespace Vosk::Engine::UI
