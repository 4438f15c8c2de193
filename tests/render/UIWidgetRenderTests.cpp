#include <gtest/gtest.h>

#include <string>

#include "RenderFixture.h"
#include "content/Sprites/GameSprites.h"
#include "content/UI/UIFactory.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/RoundedPanel.h"
#include "vosk/engine/ui/SpriteLibrary.h"
#include "vosk/engine/ui/Text.h"

using namespace Vosk::Engine;
using namespace Vosk::Engine::UI;
using Vosk::Content::Runtime::UIFactory;
using Vosk::Tests::Frame;
using Vosk::Tests::RenderFixture;

// The widgets as the window draws them: icons from the game's atlases, one of
// them grey, a sliced panel, a filled bar and text. Kept as ui_widgets.png.
TEST(UIWidgetRender, IconsPanelsBarsAndTextReachTheScreen) {
    RenderFixture f;
    f.AddCamera();
    Vosk::Content::Runtime::GameSprites::Register();
    Canvas* canvas = UIFactory::Canvas(f.scene(), "Gallery", 0);
    Transform& root = canvas->transform();
    RoundedPanel* panel = UIFactory::Panel(&root, "Panel", {0.1f, 0.12f, 0.2f, 1.0f}, 40.0f);
    UIFactory::Place(panel->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1400});
    const char* icons[] = {"ICN_Gate_Multiply", "ICN_Gate_Health", "ICN_Magic_Meteor", "ICN_Magic_Tornado",
                           "ICN_Profile_03",    "ICN_Arena_01",    "ICN_Trophy",       "ICN_Unit_Player_4"};
    for (int i = 0; i < 8; ++i) {
        Image* icon = UIFactory::Image(&panel->transform(), icons[i], glm::vec4(1.0f));
        icon->sprite = SpriteLibrary::Find(icons[i]);
        UIFactory::Place(icon->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                         {-330.0f + 220.0f * static_cast<float>(i % 4), 450.0f - 240.0f * static_cast<float>(i / 4)},
                         {200, 200});
        if (i == 7) icon->material = Image::GrayscaleMaterial();
    }
    Image* bar = UIFactory::Image(&panel->transform(), "Bar", glm::vec4(1.0f));
    bar->sprite = SpriteLibrary::Find("SPR_FlowFill_Positive");
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(0.6f);
    UIFactory::Place(bar->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {800, 60});
    Text* label = UIFactory::Text(&panel->transform(), "Label", "Wall Rush: 6 / 10 flow", 56.0f, glm::vec4(1.0f),
                                  TextAlignment::Center);
    UIFactory::Place(label->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -260}, {900, 100});

    const Frame frame = f.Draw();
    std::string error;
    ASSERT_TRUE(f.backend().Screenshot("ui_widgets.png", error)) << error;
    // The health gate's red badge (0xF0475A) around its cross, left of centre on the top row.
    EXPECT_GT(frame.CountIn({165, 680, 90, 90}, {240, 71, 90}, 20), 500);
    // The flow bar fills its left 60 %: cyan there, the panel's dark blue past it.
    EXPECT_GT(frame.CountIn({80, 420, 100, 10}, {60, 200, 240}, 80), 400);
    EXPECT_EQ(frame.CountIn({430, 420, 20, 10}, {60, 200, 240}, 80), 0);
    // The grey unit icon has no blue left in it.
    EXPECT_EQ(frame.CountIn({400, 540, 100, 100}, {61, 123, 255}, 30), 0);
    // White text on the panel.
    EXPECT_GT(frame.CountIn({60, 330, 420, 60}, {255, 255, 255}, 30), 200);
}
