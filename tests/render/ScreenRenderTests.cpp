/*
 * Walks the real game through its menus, a fight won and a fight left early, and at each stop
 * saves a picture and measures the buttons in it. ScreenTour drives the window: Click raises a
 * button's event, RunUntilScreen lets the game run until the HUD names a screen, and Picture does
 * the checking. The steps form one chain, since a click finds its button only on the screen that
 * earlier steps opened, so they cannot be reordered freely. The whole tour runs once for each size
 * listed at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "RenderFixture.h"
#include "app/Game.h"
#include "cheat-console/CheatConsole.h"
#include "installers/AppInstaller.h"
#include "services/GameTimer/IGameTimerService.h"
#include "services/UI/HUDUIService.h"
#include "support/GameWindow.h"
#include "support/TestSupport.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/ui/Button.h"

using Json = nlohmann::ordered_json;
using Vosk::Tests::Frame;

namespace {

// The thumb-sized minimum of the portrait reference, 1080 units wide.
constexpr double TOUCH_REFERENCE = 130.0;

struct Size {
    int width;
    int height;
};

// The real game in the offscreen window at a phone's size, walked through every screen.
struct ScreenTour : Vosk::Tests::GameWindow<> {
    // The parameter hides the member of the same name; the base class is built from the parameter
    // because the member is set only after it.
    explicit ScreenTour(Size size)
        : GameWindow({.seed = 11,
                      .fight = false,
                      .width = size.width,
                      .height = size.height,
                      .tutorialCompleted = true}),
          size(size) {}

    // A cast to a reference throws std::bad_cast when the installer holds another kind of HUD
    // service, so a wrong setup fails the test instead of giving a null.
    Vosk::Services::Runtime::HUDUIService& Hud() const {
        return dynamic_cast<Vosk::Services::Runtime::HUDUIService&>(*game->Installer().HUDUIService());
    }
    // Waits at five times the speed: a picture of a large screen is slow to draw.
    bool RunUntilScreen(const std::string& screen, double seconds) {
        Vosk::Engine::Time::SetTimeScale(5.0f);
        // The limit is a count of frames, seconds / STEP, and is not shortened by the faster
        // clock. No frame runs if the screen is already up.
        for (int i = 0; i < static_cast<int>(seconds / STEP) && Hud().CurrentScreen() != screen; ++i) game->RunFrame();
        // Put back to 1 whether or not the screen came, so that the RunFor waits after this are at
        // normal speed again.
        Vosk::Engine::Time::SetTimeScale(1.0f);
        return Hud().CurrentScreen() == screen;
    }
    // The button's own click, as a tap on it would raise.
    void Click(const std::string& name) {
        for (auto* button : Vosk::Engine::Scene::Current().FindObjectsOfType<Vosk::Engine::UI::Button>()) {
            if (button->gameObject().Name() == name && button->IsInteractable()) {
                // Raising the event directly skips the pointer and any hit test, which is why
                // IsInteractable is checked above. The first match is clicked and the search ends
                // there.
                button->OnClick()();
                RunFor(0.05);
                return;
            }
        }
        // Does not stop the tour: the steps after it still run, and may fail in turn because the
        // screen they expect was never opened.
        ADD_FAILURE() << "no button " << name << " on " << Hud().CurrentScreen();
    }

    // Kept beside the test as screen_<name>_<w>x<h>.png for a person to look at; every
    // button on the screen is at least thumb-sized and wholly on the screen.
    void Picture(const std::string& name, const std::string& screen) {
        // Gives the screen a moment to settle after the click that opened it.
        RunFor(0.1);
        EXPECT_EQ(Hud().CurrentScreen(), screen) << name;
        std::string error;
        const std::string file =
            "screen_" + name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
        EXPECT_TRUE(backend.Screenshot(file, error)) << error;
        // The minimum scales with the width: 130 * 540 / 1080 - 0.5 = 64.5 pixels on the small
        // phone and 129.5 on the 1080 wide one. The half pixel allows for rounding.
        const double touch = TOUCH_REFERENCE * size.width / 1080.0 - 0.5;
        for (const Json& button : game->Report()["ui"]["buttons"]) {
            const Json& r = button["rect"];
            const double x = r[0], y = r[1], w = r[2], h = r[3];
            // The shorter side decides, so a wide but flat button fails.
            EXPECT_GE(std::min(w, h), touch) << name << ": " << button["name"];
            // Both edges on each axis are checked with the same half pixel of slack, so a button
            // flush with the border passes.
            EXPECT_TRUE(x >= -0.5 && y >= -0.5 && x + w <= size.width + 0.5 && y + h <= size.height + 0.5)
                << name << ": " << button["name"] << " leaves the screen";
        }
    }

    Size size;
};

class ScreenRender : public ::testing::TestWithParam<Size> {};

}  // namespace

TEST_P(ScreenRender, EveryScreenShowsThumbSizedButtonsWithinTheScreen) {
    ScreenTour t(GetParam());
    ASSERT_TRUE(t.Ready());
    t.Picture("menu_arena", "mainMenu");
    t.Click("LeaderboardButton");
    t.Picture("menu_leaderboard", "mainMenu");
    t.Click("CardsButton");
    t.Picture("menu_cards", "mainMenu");
    t.Click("ProfileButton");
    t.Click("EditButton");
    t.Picture("menu_profile", "mainMenu");
    // The edit opened from the profile is cancelled first, then the profile itself is closed, so
    // that the settings open from the plain menu.
    t.Click("CancelButton");
    t.Click("CloseProfileButton");
    t.Click("SettingsButton");
    t.Picture("menu_settings", "mainMenu");
    t.Click("CloseSettingsButton");
    t.Click("ClanButton");
    t.Picture("menu_locked", "mainMenu");
    t.Click("MenuLockedOkayButton");
    // Returns to the arena page, where the tour began, before starting the fight.
    t.Click("ArenaButton");

    t.Click("StartFightButton");
    t.Picture("matchmaking", "matchmaking");
    // Fatal, unlike the checks in Picture: without a running fight none of the later steps make
    // sense.
    ASSERT_TRUE(t.RunUntilScreen("fight", 5.0));
    t.RunFor(1.5);
    t.Picture("fight", "fight");
    // The real overtime is two minutes away, so it is raised by hand.
    auto* timer = t.game->Installer().GameTimerService();
    timer->OnOvertimeStarted()();
    t.RunFor(0.9);
    // Sent just before the picture, so only the 0.1 s that Picture itself runs lies between this
    // time and the screenshot.
    timer->OnGameTimeUpdated()(8.4f, true);
    t.Picture("overtime", "fight");
    t.Click("HomeButton");
    t.Picture("exit_confirmation", "fight");
    t.Click("CancelExitButton");

    // The two console commands hurry the fight to its end, so that the wait below can be bounded
    // at 60.
    Vosk::CheatConsole::Runtime::CheatConsole::ExecuteCommand("setWallSpeed 40");
    Vosk::CheatConsole::Runtime::CheatConsole::ExecuteCommand("spawnUnits 60");
    ASSERT_TRUE(t.RunUntilScreen("newCard", 60.0));
    t.Picture("arena_completed", "newCard");
    t.Click("NewCardButton");
    t.Picture("victory", "victory");
    t.Click("VictoryButton");

    // A second fight is started only to be left through the exit confirmation, which leads to the
    // defeat screen without having to lose.
    t.Click("StartFightButton");
    ASSERT_TRUE(t.RunUntilScreen("fight", 5.0));
    t.Click("HomeButton");
    t.Click("ExitFightButton");
    t.Picture("defeat", "defeat");
    t.Click("DefeatButton");
    t.Picture("menu_next_arena", "mainMenu");
}

// Two shapes as well as two sizes: 540 x 960 is 9:16, while 1080 x 2400 is the taller 9:20.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreenRender, ::testing::Values(Size{540, 960}, Size{1080, 2400}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // Test names may hold only letters, digits and underscores, hence a
                             // plain x, as in 540x960.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
