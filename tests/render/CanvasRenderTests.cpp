/*
 * Draws through Canvas2D and checks the pixels read back from a 540 by 960 window. The canvases
 * are never handed to Draw, so they must still be alive when it is called. Colours go in as 0 to 1
 * and come back as 0 to 255.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "vosk/engine/Canvas2D.h"

using namespace Vosk::Engine;
using Vosk::Tests::Frame;
using Vosk::Tests::RenderFixture;

namespace {
// Allows a difference of 2 per channel for rounding and ignores alpha.
bool IsColor(const glm::ivec4& p, const glm::ivec3& c) {
    return std::abs(p.x - c.x) <= 2 && std::abs(p.y - c.y) <= 2 && std::abs(p.z - c.z) <= 2;
}
}  // namespace

TEST(CanvasRender, RectanglesArePlacedInPixelsFromTheBottomLeft) {
    RenderFixture f;
    Canvas2D canvas;
    canvas.FillRect({10, 20, 100, 50}, {1, 0, 0, 1});
    const Frame frame = f.Draw();
    EXPECT_TRUE(IsColor(frame.At(10, 20), {255, 0, 0}));
    // The last pixel inside: 10 + 100 - 1 = 109 and 20 + 50 - 1 = 69.
    EXPECT_TRUE(IsColor(frame.At(109, 69), {255, 0, 0}));
    EXPECT_FALSE(IsColor(frame.At(110, 70), {255, 0, 0}));
    // Row 920 would be red if y were counted from the top.
    EXPECT_FALSE(IsColor(frame.At(50, 960 - 40), {255, 0, 0}));
    EXPECT_EQ(frame.Count({255, 0, 0}, 2), 100 * 50);
}

TEST(CanvasRender, ClipsCutToTheirRectangleAndNestedOnesToBoth) {
    RenderFixture f;
    Canvas2D canvas;
    canvas.PushClip({0, 0, 270, 960});
    canvas.FillRect({0, 0, 540, 960}, {0, 1, 0, 1});
    // Together with the outer clip this leaves x from 100 to 269.
    canvas.PushClip({100, 100, 400, 100});
    canvas.FillRect({0, 0, 540, 960}, {0, 0, 1, 1});
    canvas.PopClip();
    canvas.PopClip();
    canvas.FillRect({500, 900, 40, 60}, {1, 0, 0, 1});
    const Frame frame = f.Draw();
    EXPECT_TRUE(IsColor(frame.At(50, 500), {0, 255, 0}));
    EXPECT_TRUE(IsColor(frame.At(150, 150), {0, 0, 255}));
    EXPECT_FALSE(IsColor(frame.At(400, 150), {0, 0, 255})) << "outside the outer clip";
    EXPECT_FALSE(IsColor(frame.At(400, 500), {0, 255, 0}));
    EXPECT_TRUE(IsColor(frame.At(520, 930), {255, 0, 0})) << "after the pops nothing is cut";
}

TEST(CanvasRender, TextIsDrawnInsideItsRectangleByItsAlignment) {
    RenderFixture f;
    Canvas2D canvas;
    canvas.DrawText("WWW", {0, 0, 540, 960}, 40, {1, 1, 1, 1}, TextAlignment::Right, VerticalAlignment::Bottom);
    canvas.DrawText("Wall Rush", {0, 400, 540, 160}, 48, {1, 1, 0, 1}, TextAlignment::Center, VerticalAlignment::Middle);
    const Frame frame = f.Draw();
    EXPECT_GT(frame.CountIn({400, 0, 140, 60}, {255, 255, 255}, 20), 100);
    EXPECT_EQ(frame.CountIn({0, 60, 540, 340}, {255, 255, 255}, 20), 0);
    // The strip is centred on (270, 480), the middle of the text's rectangle.
    EXPECT_GT(frame.CountIn({100, 440, 340, 80}, {255, 255, 0}, 20), 300);
    EXPECT_EQ(frame.CountIn({0, 0, 100, 960}, {255, 255, 0}, 20), 0);
}

TEST(CanvasRender, AHigherSortingOrderDrawsOnTop) {
    RenderFixture f;
    // Created first, so creation order alone would put it underneath.
    Canvas2D popup(5);
    popup.FillRect({0, 0, 100, 100}, {0, 0, 1, 1});
    Canvas2D hud(1);
    hud.FillRect({0, 0, 100, 100}, {1, 0, 0, 1});
    Frame frame = f.Draw();
    EXPECT_TRUE(IsColor(frame.At(50, 50), {0, 0, 255}));
    popup.visible = false;
    frame = f.Draw();
    EXPECT_TRUE(IsColor(frame.At(50, 50), {255, 0, 0}));
}
