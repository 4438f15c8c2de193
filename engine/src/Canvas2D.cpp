/*
 * Records 2D drawing as a flat list of commands for a renderer to read later. FillRect, DrawImage
 * and DrawSprite all reduce to DrawQuad, while DrawText keeps its bytes in one string shared by
 * the text commands of the canvas, each of which stores an offset and a length. A canvas joins a
 * static registry when built and leaves it when destroyed, and Sorted lists the visible ones by
 * sortingOrder. Paint empties the list and lets the painter fill it again.
 */
#include "vosk/engine/Canvas2D.h"

#include <algorithm>

#include "vosk/engine/Sprite.h"

namespace Vosk::Engine {
namespace {
// A local static is built on first use, so a canvas that is itself a static object still finds the
// list ready.
std::vector<Canvas2D*>& Registry() {
    static std::vector<Canvas2D*> all;
    return all;
}

// z and w are width and height. The corners run around the edge: {10, 20, 30, 40} gives (10,20),
// (40,20), (40,60), (10,60).
std::array<glm::vec2, 4> CornersOf(const glm::vec4& rect) {
    return {glm::vec2(rect.x, rect.y), glm::vec2(rect.x + rect.z, rect.y), glm::vec2(rect.x + rect.z, rect.y + rect.w),
            glm::vec2(rect.x, rect.y + rect.w)};
}

Canvas2DCommand Command(Canvas2DCommand::Kind kind) {
    Canvas2DCommand c{};
    c.kind = kind;
    c.color = glm::vec4(1.0f);
    return c;
}
}  // namespace

Canvas2D::Canvas2D(int order) : sortingOrder(order) { Registry().push_back(this); }
Canvas2D::~Canvas2D() { std::erase(Registry(), this); }

std::vector<Canvas2D*> Canvas2D::Sorted() {
    std::vector<Canvas2D*> sorted;
    Sorted(sorted);
    return sorted;
}

// Insertion sort: stable without a buffer of its own, and there are few canvases.
void Canvas2D::Sorted(std::vector<Canvas2D*>& sorted) {
    sorted.clear();
    for (Canvas2D* canvas : Registry()) {
        if (!canvas->visible) continue;
        sorted.push_back(canvas);
        // The strict comparison keeps equal orders in registration order: a new 0 after [0, 5]
        // moves past the 5 and stops behind the first 0.
        for (std::size_t i = sorted.size() - 1; i > 0 && sorted[i - 1]->sortingOrder > canvas->sortingOrder; --i) {
            std::swap(sorted[i - 1], sorted[i]);
        }
    }
}

void Canvas2D::Clear() {
    _commands.clear();
    _text.clear();
    _clipDepth = 0;
}

void Canvas2D::FillRect(const glm::vec4& rect, const glm::vec4& color) { DrawQuad(CornersOf(rect), nullptr, color); }

void Canvas2D::DrawImage(const glm::vec4& rect, const Texture* texture, const glm::vec4& color, const glm::vec4& uv) {
    DrawQuad(CornersOf(rect), texture, color, uv);
}

void Canvas2D::DrawSprite(const glm::vec4& rect, const Sprite& sprite, const glm::vec4& color) {
    DrawQuad(CornersOf(rect), sprite.GetTexture(), color, sprite.UvRect());
}

void Canvas2D::DrawQuad(const std::array<glm::vec2, 4>& corners, const Texture* texture, const glm::vec4& color,
                        const glm::vec4& uv) {
    Canvas2DCommand c = Command(Canvas2DCommand::Kind::Quad);
    c.corners = corners;
    c.uvOrRect = uv;
    c.color = color;
    c.texture = texture;
    _commands.push_back(c);
}

void Canvas2D::DrawText(std::string_view text, const glm::vec4& rect, float pixelSize, const glm::vec4& color,
                        TextAlignment alignment, VerticalAlignment vertical) {
    if (text.empty() || pixelSize <= 0.0f) return;
    Canvas2DCommand c = Command(Canvas2DCommand::Kind::Text);
    c.uvOrRect = rect;
    c.color = color;
    // Taken before the append, so it marks where this text will start: "ab" then "cde" give
    // offsets 0 and 2.
    c.textOffset = _text.size();
    c.textLength = text.size();
    c.pixelSize = pixelSize;
    c.alignment = alignment;
    c.vertical = vertical;
    _text.append(text);
    _commands.push_back(c);
}

void Canvas2D::PushClip(const glm::vec4& rect) {
    Canvas2DCommand c = Command(Canvas2DCommand::Kind::PushClip);
    c.uvOrRect = rect;
    _commands.push_back(c);
    ++_clipDepth;
}

// An unmatched pop would cut the clip of whoever pushed before this list; it
// is dropped instead.
void Canvas2D::PopClip() {
    if (_clipDepth == 0) return;
    --_clipDepth;
    _commands.push_back(Command(Canvas2DCommand::Kind::PopClip));
}

// The view points into _text, so a later DrawText or Clear may leave it dangling.
std::string_view Canvas2D::Text(const Canvas2DCommand& command) const {
    if (command.kind != Canvas2DCommand::Kind::Text) return {};
    return std::string_view(_text).substr(command.textOffset, command.textLength);
}

void Canvas2D::Paint() {
    if (!_painter) return;
    // Also resets the clip depth, so a push left open by the last paint cannot let a stray pop
    // through in this one.
    Clear();
    _painter(*this);
}

}  // namespace Vosk::Engine
