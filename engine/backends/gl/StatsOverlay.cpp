/*
 * Turns the current RenderStats figures into a block of text and paints it over a dark box on a
 * canvas of its own, which starts hidden. The canvas calls Paint through the painter set in the
 * constructor.
 */
#include "gl/StatsOverlay.h"

#include <climits>
#include <cstdio>
#include <string>

#include "vosk/engine/RenderStats.h"
#include "vosk/engine/Screen.h"
#include "vosk/engine/TextMetrics.h"

namespace Vosk::Engine::Gl {
namespace {
constexpr float PIXEL_SIZE_AT_960 = 18.0f;
constexpr float MARGIN = 8.0f;
}  // namespace

StatsOverlay::StatsOverlay() : _canvas(INT_MAX) {
    _canvas.visible = false;
    // The painter captures this, so the overlay must stay at the address where it was built.
    _canvas.SetPainter([this](Canvas2D& canvas) { Paint(canvas); });
}

void StatsOverlay::Paint(Canvas2D& canvas) const {
    const double ms = RenderStats::LastFrameMilliseconds();
    char line[160];
    std::snprintf(line, sizeof line, "frame %.1f ms (%.0f fps), average %.1f ms\ndraw calls %d\nobjects %d", ms,
                  ms > 0.0 ? 1000.0 / ms : 0.0, RenderStats::AverageFrameMilliseconds(), RenderStats::DrawCalls(),
                  RenderStats::Objects());
    std::string text = line;
    for (int i = 0; i < RenderStats::CounterCount(); ++i) {
        text += "\n" + RenderStats::CounterLabel(i) + " " + std::to_string(RenderStats::CounterValue(i));
    }
    // The text scales with the screen, the margin does not: 18 pixels at a height of 960, 36 at
    // 1920.
    const float size = PIXEL_SIZE_AT_960 * static_cast<float>(Screen::Height()) / 960.0f;
    const glm::vec2 extent = TextMetrics::Measure(text, size);
    const float top = static_cast<float>(Screen::Height()) - MARGIN;
    // The box reaches one margin past the text on every side.
    canvas.FillRect({MARGIN, top - extent.y - 2.0f * MARGIN, extent.x + 2.0f * MARGIN, extent.y + 2.0f * MARGIN},
                    {0.0f, 0.0f, 0.0f, 0.6f});
    canvas.DrawText(text, {2.0f * MARGIN, top - extent.y - MARGIN, extent.x, extent.y}, size, {1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace Vosk::Engine::Gl
