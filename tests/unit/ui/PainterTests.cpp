/*
 * Paints UI trees into a Canvas2D and checks the recorded commands instead of pixels on a screen.
 * Painted brings the layout up to date, paints and hands back the command list, which Kinds and
 * Bounds reduce to something easy to compare. Expected values are screen pixels, at half a pixel
 * per canvas unit around the centre (270, 480). The last tests turn to where sprites come from: an
 * atlas that paints on demand and a library that finds sprites by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Sprites/GameSprites.h"
#include "unit/ui/UITestScene.h"
#include "vosk/engine/Canvas2D.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/Sprite.h"
#include "vosk/engine/Texture.h"
#include "vosk/engine/ui/CanvasGroup.h"
#include "vosk/engine/ui/RectMask2D.h"
#include "vosk/engine/ui/RoundedPanel.h"
#include "vosk/engine/ui/ShapePainter.h"
#include "vosk/engine/ui/SpriteAtlas.h"
#include "vosk/engine/ui/SpriteLibrary.h"
#include "vosk/engine/ui/Text.h"

using namespace Vosk::Engine;
using namespace Vosk::Engine::UI;
using Vosk::Tests::UITestScene;

namespace {
using Kind = Canvas2DCommand::Kind;

// The result is the canvas's own list, not a copy, so a later call for the same canvas changes
// what an earlier reference shows. The layout update comes first because painting uses the
// positions it produces.
const Canvas2D& Painted(Canvas& canvas) {
    Canvas::ForceUpdateCanvases();
    canvas.DrawList().Paint();
    return canvas.DrawList();
}

std::vector<Kind> Kinds(const Canvas2D& list) {
    std::vector<Kind> kinds;
    for (const auto& c : list.Commands()) kinds.push_back(c.kind);
    return kinds;
}

// Screen bounds of a quad command: x, y, width, height.
glm::vec4 Bounds(const Canvas2DCommand& c) {
    glm::vec2 min = c.corners[0];
    glm::vec2 max = c.corners[0];
    for (const glm::vec2& p : c.corners) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return {min, max - min};
}

// The texture is one flat colour, which lets the grey test work out its expected value from any
// pixel.
std::shared_ptr<const Sprite> Checker() {
    auto texture = std::make_shared<Texture>(4, 4, glm::u8vec4(200, 40, 40, 255));
    return std::make_shared<Sprite>(texture);
}
}  // namespace

TEST(Painter, ACanvasDrawsAtItsOrderInTreeOrderWithGroupsAlphaAndMasks) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 7);
    Image* back = ui.AddImage("back", canvas->transform(), {0, 0}, {400, 400});
    back->color = {0, 0, 1, 1};
    GameObject* viewport = ui.AddRect("viewport", back->transform(), {0, 0}, {200, 200});
    viewport->AddComponent<RectMask2D>();
    viewport->AddComponent<CanvasGroup>()->alpha = 0.5f;
    ui.AddImage("row", viewport->transform(), {0, 0}, {200, 600})->color = {1, 0, 0, 1};
    // With a group alpha of 0 this image adds no command at all, so it is absent from the list of
    // kinds below.
    ui.AddImage("hidden", canvas->transform(), {0, 0}, {10, 10})->gameObject().AddComponent<CanvasGroup>()->alpha = 0;

    const Canvas2D& list = Painted(*canvas);
    EXPECT_EQ(list.sortingOrder, 7);
    EXPECT_TRUE(list.visible);
    ASSERT_EQ(Kinds(list), (std::vector<Kind>{Kind::Quad, Kind::PushClip, Kind::Quad, Kind::PopClip}));
    EXPECT_EQ(list.Commands()[0].color, glm::vec4(0, 0, 1, 1));
    // A clip command keeps its rectangle in uvOrRect: the 200 unit viewport is 100 pixels wide and
    // starts at 270 - 50 = 220 and 480 - 50 = 430.
    EXPECT_EQ(list.Commands()[1].uvOrRect, glm::vec4(220, 430, 100, 100));
    EXPECT_EQ(list.Commands()[2].color, glm::vec4(1, 0, 0, 0.5f));
    canvas->gameObject().SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(canvas->DrawList().visible);
}

TEST(Painter, FilledImagesDrawTheirShareFromTheChosenEnd) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    Image* bar = ui.AddImage("bar", canvas->transform(), {0, 0}, {400, 40});
    bar->sprite = Checker();
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(0.25f);
    // The full bar is 200 by 20 pixels from (170, 470). A quarter of it is 50 wide, and the
    // texture range is cut to a quarter as well, so the picture is cropped rather than squeezed.
    EXPECT_EQ(Bounds(Painted(*canvas).Commands()[0]), glm::vec4(170, 470, 50, 20));
    EXPECT_EQ(Painted(*canvas).Commands()[0].uvOrRect, glm::vec4(0, 0, 0.25f, 1));
    bar->fillOrigin = Image::FillOrigin::End;
    EXPECT_EQ(Bounds(Painted(*canvas).Commands()[0]), glm::vec4(320, 470, 50, 20));
    bar->fillMethod = Image::FillMethod::Vertical;
    // The origin is still End, so the quarter is taken from the top: 5 of the 20 pixels, starting
    // at 490 - 5 = 485.
    EXPECT_EQ(Bounds(Painted(*canvas).Commands()[0]), glm::vec4(170, 485, 200, 5));
    bar->SetFillAmount(0.0f);
    EXPECT_TRUE(Painted(*canvas).Commands().empty());
}

TEST(Painter, SlicedImagesAndPanelsKeepTheirCornersAndShrinkThemToFit) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    RoundedPanel* panel = ui.AddRect("panel", canvas->transform(), {0, 0}, {400, 200})->AddComponent<RoundedPanel>();
    panel->cornerRadius = 40;
    const Canvas2D& list = Painted(*canvas);
    ASSERT_EQ(list.Commands().size(), 9u);
    EXPECT_EQ(Bounds(list.Commands()[0]), glm::vec4(170, 430, 20, 20));  // 40 units at half a pixel each
    panel->cornerRadius = 500;
    // A radius of 500 units would be 250 pixels, but the panel is only 100 pixels high, so the
    // corners stop at half of that, 50.
    EXPECT_EQ(Bounds(Painted(*canvas).Commands()[0]), glm::vec4(170, 430, 50, 50));
}

TEST(Painter, TheGreyMaterialDrawsAGreyCopyOfTheTexture) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    Image* card = ui.AddImage("card", canvas->transform(), {0, 0}, {100, 100});
    card->sprite = Checker();
    card->material = Image::GrayscaleMaterial();
    const Texture* drawn = Painted(*canvas).Commands()[0].texture;
    ASSERT_NE(drawn, card->sprite->GetTexture());
    const glm::u8vec4 pixel = drawn->GetPixel(1, 1);
    EXPECT_EQ(pixel.x, pixel.y);
    EXPECT_EQ(pixel.y, pixel.z);
    // The sum is 59.8 + 23.48 + 4.56 + 0.5 = 88.34, which the cast cuts to 88. Without the added
    // half, 87.84 would become 87 instead of being rounded.
    EXPECT_EQ(pixel.x, static_cast<std::uint8_t>(0.299f * 200 + 0.587f * 40 + 0.114f * 40 + 0.5f));
    card->material = Image::RegularMaterial();
    EXPECT_EQ(Painted(*canvas).Commands()[0].texture, card->sprite->GetTexture());
}

TEST(Painter, TextDrawsLineByLineAtTheCanvasScale) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    Text* text = ui.AddRect("label", canvas->transform(), {0, 0}, {300, 400})->AddComponent<Text>();
    text->text = "first line\nsecond";
    text->fontSize = 40;
    text->alignment = TextAlignment::Center;
    const Canvas2D& list = Painted(*canvas);
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(list.Text(list.Commands()[0]), "first line");
    EXPECT_EQ(list.Text(list.Commands()[1]), "second");
    EXPECT_FLOAT_EQ(list.Commands()[0].pixelSize, 20.0f);
    // For text, uvOrRect holds x, y, width and height on screen. The box is 200 pixels high, so
    // its top is at 480 + 100.
    const glm::vec4 first = list.Commands()[0].uvOrRect;
    EXPECT_NEAR(first.y + first.w, 480.0f + 100.0f, 1e-3f);  // top-aligned in the box
    EXPECT_NEAR(first.x + first.z * 0.5f, 270.0f, 1e-3f);   // centred
}

TEST(SpriteAtlas, PicturesArePaintedOnceWhenFirstWantedAndDoNotOverlap) {
    int paints = 0;
    SpriteAtlas atlas("ATL_Test", 64);
    for (const char* name : {"a", "b", "c"}) {
        atlas.Add(name, 30, 20, [&paints](ShapePainter& p) {
            ++paints;
            p.Clear({1, 1, 1, 1});
        });
    }
    EXPECT_FALSE(atlas.IsBuilt());
    const auto a = atlas.Get("a");
    const auto c = atlas.Get("c");
    // All three are painted although "b" was never asked for, and the second Get paints nothing
    // again. So the first request builds the whole atlas.
    EXPECT_EQ(paints, 3);
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a->GetTexture(), c->GetTexture());
    const glm::vec4 ra = a->Rect();
    const glm::vec4 rc = c->Rect();
    // Rectangles are x, y, width, height; two of them are apart if a gap or a shared edge
    // separates them on at least one axis.
    const bool apart = ra.x + ra.z <= rc.x || rc.x + rc.z <= ra.x || ra.y + ra.w <= rc.y || rc.y + rc.w <= ra.y;
    EXPECT_TRUE(apart);
    EXPECT_EQ(atlas.Get("missing"), nullptr);
}

TEST(SpriteLibrary, EveryIconTheRecordsNameIsThereAndAnUnknownNameWarnsOnce) {
    Log::SetEcho(false);
    Vosk::Content::Runtime::GameSprites::Register();
    for (const char* name : {"ICN_Gate_Multiply", "ICN_Magic_Tornado", "ICN_MagicCard_Offensive", "ICN_Profile_11",
                             "ICN_Arena_06", "ICN_Unit_Enemy_5", "ICN_Pointer", "SPR_RoundedRect"}) {
        EXPECT_NE(SpriteLibrary::Find(name), nullptr) << name;
    }
    EXPECT_EQ(SpriteLibrary::BorderOf("SPR_RoundedRect"), glm::vec4(28.0f));
    Image image;
    // Setting a sprite by name also takes over its border, which a plain assignment to the sprite
    // field would leave to the caller.
    image.SetSprite("SPR_RoundedRect");
    EXPECT_EQ(image.sprite, SpriteLibrary::Find("SPR_RoundedRect"));
    EXPECT_EQ(image.border, glm::vec4(28.0f));
    EXPECT_EQ(SpriteLibrary::Find("ICN_Nothing"), nullptr);
    EXPECT_EQ(SpriteLibrary::Find("ICN_Nothing"), nullptr);
    int warnings = 0;
    // The whole text has to match, so other lines in the log do not count. Two failed lookups must
    // leave one warning between them.
    for (const auto& line : Log::Lines()) warnings += line.text == "No sprite named ICN_Nothing";
    EXPECT_EQ(warnings, 1);
}
