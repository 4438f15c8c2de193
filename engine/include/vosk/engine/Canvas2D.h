#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/TextAlignment.h"

namespace Vosk::Engine {

class Sprite;
class Texture;

struct Canvas2DCommand {
    enum class Kind { Quad, Text, PushClip, PopClip };
    Kind kind;
    // Quad: bottom-left, bottom-right, top-right, top-left in pixels.
    std::array<glm::vec2, 4> corners;
    // Quad: u0, v0, u1, v1. Text and clip: the rectangle x, y, width, height.
    glm::vec4 uvOrRect;
    glm::vec4 color;
    const Texture* texture;
    std::size_t textOffset;
    std::size_t textLength;
    float pixelSize;
    TextAlignment alignment;
    VerticalAlignment vertical;
};

// A list of flat things to draw over the 3D scene, in screen pixels (origin
// bottom-left, y up): coloured and textured quads, text laid out in a
// rectangle, and clip rectangles. A window backend draws every visible canvas
// after the scene, by sorting order (creation order breaks ties), each in the
// order its commands were given. Headless nothing draws, but the list is still
// there for tests. The owner either refills the list when it changes or sets a
// painter that refills it right before each draw.
class Canvas2D {
public:
    explicit Canvas2D(int sortingOrder = 0);
    ~Canvas2D();
    Canvas2D(const Canvas2D&) = delete;
    Canvas2D& operator=(const Canvas2D&) = delete;

    // Visible canvases by sorting order.
    static std::vector<Canvas2D*> Sorted();
    // The same into a list the caller keeps, so a warm frame allocates nothing.
    static void Sorted(std::vector<Canvas2D*>& sorted);

    void Clear();
    // `rect` is x, y, width, height.
    void FillRect(const glm::vec4& rect, const glm::vec4& color);
    void DrawImage(const glm::vec4& rect, const Texture* texture, const glm::vec4& color = glm::vec4(1.0f),
                   const glm::vec4& uv = {0.0f, 0.0f, 1.0f, 1.0f});
    void DrawSprite(const glm::vec4& rect, const Sprite& sprite, const glm::vec4& color = glm::vec4(1.0f));
    // Any four corners (a rotated or sheared picture): bottom-left,
    // bottom-right, top-right, top-left.
    void DrawQuad(const std::array<glm::vec2, 4>& corners, const Texture* texture, const glm::vec4& color,
                  const glm::vec4& uv = {0.0f, 0.0f, 1.0f, 1.0f});
    // Lines break at '\n'; the block is placed in `rect` by the alignments.
    void DrawText(std::string_view text, const glm::vec4& rect, float pixelSize, const glm::vec4& color,
                  TextAlignment alignment = TextAlignment::Left, VerticalAlignment vertical = VerticalAlignment::Top);
    // Everything until the matching PopClip is cut to `rect` (and to any
    // enclosing clip).
    void PushClip(const glm::vec4& rect);
    void PopClip();

    const std::vector<Canvas2DCommand>& Commands() const { return _commands; }
    std::string_view Text(const Canvas2DCommand& command) const;

    void SetPainter(std::function<void(Canvas2D&)> painter) { _painter = std::move(painter); }
    // Refills the list from the painter, if there is one.
    void Paint();

    int sortingOrder;
    bool visible = true;

private:
    std::vector<Canvas2DCommand> _commands;
    // All the texts of the list in one buffer, so refilling a list every frame
    // reuses its memory.
    std::string _text;
    std::function<void(Canvas2D&)> _painter;
    int _clipDepth = 0;
};

}  // namespace Vosk::Engine
