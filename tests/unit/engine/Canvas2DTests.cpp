/*
 * Checks the list of draw commands a 2D canvas records, and how text is measured for it. Drawing
 * calls only append commands, which the tests read back, so no window or graphics context is
 * needed. The living canvases and the installed text measurer are shared by the whole process, so
 * a canvas or measurer left behind would show up in other tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "vosk/engine/Canvas2D.h"
#include "vosk/engine/Sprite.h"
#include "vosk/engine/TextMetrics.h"

using namespace Vosk::Engine;

TEST(Canvas2D, RectanglesArePixelsFromTheBottomLeft) {
    Canvas2D canvas;
    canvas.FillRect({10, 20, 30, 40}, {1, 0, 0, 1});
    ASSERT_EQ(canvas.Commands().size(), 1u);
    const Canvas2DCommand& c = canvas.Commands()[0];
    EXPECT_EQ(c.kind, Canvas2DCommand::Kind::Quad);
    EXPECT_EQ(c.corners[0], glm::vec2(10, 20));
    // A rectangle is position and size, while a command stores corners: 10 + 30 = 40 and 20 + 40 =
    // 60 for the corner opposite the first.
    EXPECT_EQ(c.corners[2], glm::vec2(40, 60));
    EXPECT_EQ(c.texture, nullptr);
}

TEST(Canvas2D, SpritesDrawTheirPartOfTheTexture) {
    auto texture = std::make_shared<Texture>(64, 32);
    const Sprite icon(texture, {32, 0, 32, 16});
    Canvas2D canvas;
    canvas.DrawSprite({0, 0, 10, 10}, icon);
    EXPECT_EQ(canvas.Commands()[0].texture, texture.get());
    // Texture coordinates are the part's edges over the texture's size: 32/64, 0/32, 64/64 and
    // 16/32. The last two numbers are the far corner, not a width and height.
    EXPECT_EQ(canvas.Commands()[0].uvOrRect, glm::vec4(0.5f, 0.0f, 1.0f, 0.5f));
}

TEST(Canvas2D, TextsShareOneBufferAndClearingEmptiesTheList) {
    Canvas2D canvas;
    canvas.DrawText("first", {0, 0, 100, 20}, 16, glm::vec4(1));
    // An empty text adds no command, which is why three calls leave two.
    canvas.DrawText("", {0, 0, 100, 20}, 16, glm::vec4(1));
    canvas.DrawText("second", {0, 0, 100, 20}, 16, glm::vec4(1), TextAlignment::Right, VerticalAlignment::Bottom);
    ASSERT_EQ(canvas.Commands().size(), 2u);
    // A command does not carry its characters; the canvas has to be asked for them, and it must
    // find the right piece of the shared buffer.
    EXPECT_EQ(canvas.Text(canvas.Commands()[0]), "first");
    EXPECT_EQ(canvas.Text(canvas.Commands()[1]), "second");
    EXPECT_EQ(canvas.Commands()[1].alignment, TextAlignment::Right);
    canvas.Clear();
    EXPECT_TRUE(canvas.Commands().empty());
}

TEST(Canvas2D, AnUnmatchedPopClipIsDropped) {
    Canvas2D canvas;
    // Nothing has been pushed yet, so this pop is dropped, as is the second one below; otherwise
    // the clip stack would run below empty when the list is drawn.
    canvas.PopClip();
    canvas.PushClip({0, 0, 5, 5});
    canvas.PopClip();
    canvas.PopClip();
    ASSERT_EQ(canvas.Commands().size(), 2u);
    EXPECT_EQ(canvas.Commands()[0].kind, Canvas2DCommand::Kind::PushClip);
    EXPECT_EQ(canvas.Commands()[1].kind, Canvas2DCommand::Kind::PopClip);
}

TEST(Canvas2D, VisibleCanvasesComeBySortingOrderThenCreation) {
    Canvas2D hud(10);
    Canvas2D menu(0);
    Canvas2D popup(10);
    Canvas2D hidden(5);
    hidden.visible = false;
    // The canvases are never registered by hand: existing is enough to be listed. hud and popup
    // share order 10, and hud comes first because it was created first.
    EXPECT_EQ(Canvas2D::Sorted(), (std::vector<Canvas2D*>{&menu, &hud, &popup}));
}

TEST(Canvas2D, APainterRefillsTheListOnEveryPaint) {
    Canvas2D canvas;
    int paints = 0;
    // The running count is stored as the colour, so the command left over tells which paint
    // produced it. Without clearing before each paint there would be two commands.
    canvas.SetPainter([&paints](Canvas2D& c) { c.FillRect({0, 0, 1, 1}, glm::vec4(static_cast<float>(++paints))); });
    canvas.Paint();
    canvas.Paint();
    ASSERT_EQ(canvas.Commands().size(), 1u);
    EXPECT_EQ(canvas.Commands()[0].color.x, 2.0f);
}

TEST(TextMetrics, TheEstimateCountsCodePointsAndLines) {
    const glm::vec2 ascii = TextMetrics::Measure("abcd", 10.0f);
    EXPECT_GT(ascii.x, 0.0f);
    // Each é is two bytes in UTF-8, so this is eight bytes but four code points, and must be as
    // wide as "abcd".
    EXPECT_FLOAT_EQ(TextMetrics::Measure("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 10.0f).x, ascii.x);
    const glm::vec2 two = TextMetrics::Measure("abcd\nab", 10.0f);
    // The width is that of the longest line and not the sum, while the height grows with the
    // number of lines.
    EXPECT_FLOAT_EQ(two.x, ascii.x);
    EXPECT_FLOAT_EQ(two.y, 2.0f * ascii.y);
    EXPECT_FLOAT_EQ(TextMetrics::LineHeight(10.0f), ascii.y);
    EXPECT_EQ(TextMetrics::Measure("", 10.0f), glm::vec2(0.0f));
}

TEST(TextMetrics, AnInstalledMeasurerIsUsedUntilRemoved) {
    // The second argument is the line height as a factor of the font size: 10 * 1.5 = 15.
    TextMetrics::SetMeasurer([](std::string_view text, float size) { return glm::vec2(static_cast<float>(text.size()), size); }, 1.5f);
    EXPECT_EQ(TextMetrics::Measure("abc", 7.0f), glm::vec2(3.0f, 7.0f));
    EXPECT_FLOAT_EQ(TextMetrics::LineHeight(10.0f), 15.0f);
    // An empty function brings the built-in estimate back; it also keeps this measurer from
    // reaching later tests.
    TextMetrics::SetMeasurer({}, 0.0f);
    EXPECT_NE(TextMetrics::Measure("abc", 7.0f), glm::vec2(3.0f, 7.0f));
}
