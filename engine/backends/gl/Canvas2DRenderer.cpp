/*
 * Turns each canvas's command list into sprite batches, with text laid out by the glyph atlas and
 * clipping done by the GL scissor. Draw sets the blend state and walks the canvases in sorted
 * order; DrawCanvas feeds quads and glyphs to the shared SpriteBatch and flushes it around clip
 * changes. Coordinates are pixels with y pointing up. Init must run before Draw, since both
 * helpers are held as plain pointers that this class does not own.
 */
#include "gl/Canvas2DRenderer.h"

#include <algorithm>
#include <cmath>

#include "gl/Gl.h"
#include <glm/gtc/matrix_transform.hpp>

#include "gl/SpriteBatch.h"
#include "vosk/engine/Canvas2D.h"

namespace Vosk::Engine::Gl {
namespace {
// Rectangles are x, y, width, height. {0, 0, 100, 100} with {50, 60, 100, 100} gives {50, 60, 50,
// 40}; rectangles that do not meet give a zero size, never a negative one.
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.z, b.x + b.z);
    const float y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::array<glm::vec3, 4> Flat(const std::array<glm::vec2, 4>& c) {
    return {glm::vec3(c[0], 0.0f), glm::vec3(c[1], 0.0f), glm::vec3(c[2], 0.0f), glm::vec3(c[3], 0.0f)};
}
}  // namespace

void Canvas2DRenderer::Init(GlyphAtlas& atlas, SpriteBatch& sprites) {
    _atlas = &atlas;
    _sprites = &sprites;
}

int Canvas2DRenderer::Draw(int width, int height) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: with source alpha a, the
    // result is a + 1 * (1 - a) = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int calls = 0;
    Canvas2D::Sorted(_sorted);
    for (Canvas2D* canvas : _sorted) calls += DrawCanvas(*canvas, width, height);
    // Clears and framebuffer blits obey the scissor too, so a clip left on would crop what is
    // drawn after the canvases.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    return calls;
}

int Canvas2DRenderer::DrawCanvas(Canvas2D& canvas, int width, int height) {
    canvas.Paint();
    const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    _sprites->Begin(projection);
    // Clips do not carry over: a canvas that leaves one pushed cannot crop the next.
    _clips.clear();
    glDisable(GL_SCISSOR_TEST);
    int calls = 0;
    for (const Canvas2DCommand& command : canvas.Commands()) {
        switch (command.kind) {
            case Canvas2DCommand::Kind::Quad:
                _sprites->AddQuad(Flat(command.corners), command.uvOrRect, command.color, command.texture);
                break;
            case Canvas2DCommand::Kind::Text:
                AddText(canvas, command);
                break;
            case Canvas2DCommand::Kind::PushClip:
                // The quads batched so far belong under the old clip, so they must be drawn before
                // the scissor changes.
                calls += _sprites->Flush();
                // A nested clip can only narrow its parent, so the top of the stack is the full
                // clip and popping restores the one before.
                _clips.push_back(_clips.empty() ? command.uvOrRect : Intersect(_clips.back(), command.uvOrRect));
                calls += ApplyClip(width, height);
                break;
            case Canvas2DCommand::Kind::PopClip:
                calls += _sprites->Flush();
                if (!_clips.empty()) _clips.pop_back();
                calls += ApplyClip(width, height);
                break;
        }
    }
    return calls + _sprites->Flush();
}

int Canvas2DRenderer::ApplyClip(int width, int height) {
    if (_clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return 0;
    }
    const glm::vec4& c = _clips.back();
    glEnable(GL_SCISSOR_TEST);
    // Rounds outwards so that partly covered pixels stay visible: x 10.4 with width 5.2 becomes 10
    // to 16. Clamping first keeps the scissor box inside the target.
    const auto x = static_cast<GLint>(std::floor(std::clamp(c.x, 0.0f, static_cast<float>(width))));
    const auto y = static_cast<GLint>(std::floor(std::clamp(c.y, 0.0f, static_cast<float>(height))));
    const auto right = static_cast<GLint>(std::ceil(std::clamp(c.x + c.z, 0.0f, static_cast<float>(width))));
    const auto top = static_cast<GLint>(std::ceil(std::clamp(c.y + c.w, 0.0f, static_cast<float>(height))));
    glScissor(x, y, std::max(0, right - x), std::max(0, top - y));
    return 0;
}

void Canvas2DRenderer::AddText(const Canvas2D& canvas, const Canvas2DCommand& command) {
    if (!_atlas->IsOpen()) return;
    _glyphs.clear();
    const glm::vec2 block = _atlas->Layout(canvas.Text(command), command.pixelSize, command.alignment, _glyphs);
    const glm::vec4& r = command.uvOrRect;
    const float left = command.alignment == TextAlignment::Left     ? r.x
                       : command.alignment == TextAlignment::Center ? r.x + (r.z - block.x) * 0.5f
                                                                    : r.x + r.z - block.x;
    // Finds the block's upper edge, with y up. For a rectangle at y 100 of height 40 and a block
    // 20 high, the top is 140, 130 or 120 for top, middle and bottom.
    const float top = command.vertical == VerticalAlignment::Top      ? r.y + r.w
                      : command.vertical == VerticalAlignment::Middle ? r.y + (r.w + block.y) * 0.5f
                                                                      : r.y + block.y;
    // Whole pixels keep small text crisp.
    const glm::vec2 origin(std::round(left), std::round(top));
    for (const GlyphAtlas::Quad& g : _glyphs) {
        const glm::vec2 a = origin + g.min;
        const glm::vec2 b = origin + g.max;
        _sprites->AddQuad({glm::vec3(a.x, a.y, 0.0f), glm::vec3(b.x, a.y, 0.0f), glm::vec3(b.x, b.y, 0.0f), glm::vec3(a.x, b.y, 0.0f)},
                          g.uv, command.color, _atlas->AtlasTexture());
    }
}

}  // namespace Vosk::Engine::Gl
