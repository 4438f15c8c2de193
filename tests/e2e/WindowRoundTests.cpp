#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/WindowGame.h"
#include "support/TestSupport.h"

using Json = nlohmann::ordered_json;
using Vosk::Tests::ButtonSpot;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::Spot;
using Vosk::Tests::TempDir;
using Vosk::Tests::WINDOW_HEIGHT;
using Vosk::Tests::WindowGame;

namespace {

// The report of a headless run of the seed that stops on the screen the window test waits for:
// where a person would put a finger on its buttons.
Json Layout(const std::string& seed, const std::string& script) {
    TempDir dir;
    Vosk::Tests::WriteCompletedTutorial(dir);
    return RunWallrush(dir, {"--seed", seed, "--max-time", "20"}, script).report;
}

}  // namespace

// One whole round as a person plays it in the real window: start, a gate from the hand
// onto the lane, a magic cast, home, leave, the defeat screen, back to the menu; the
// trophies changed and stay changed.
TEST(WindowRound, StartAGateAMagicHomeLeaveDefeatAndBackToTheMenuWithTheTrophiesTaken) {
    if (!WindowGame::CanRun()) GTEST_SKIP() << "Xvfb and xdotool are installed by make test";
    // The first seed whose opening hand holds both kinds of card.
    const std::string start = "at 0.3 click StartFightButton\n";
    std::string seed;
    Json fight;
    int gateSlot = -1;
    int magicSlot = -1;
    for (int candidate = 1; candidate <= 12 && (gateSlot < 0 || magicSlot < 0); ++candidate) {
        seed = std::to_string(candidate);
        fight = Layout(seed, start + "at 4 quit\n");
        gateSlot = magicSlot = -1;
        for (int slot = 0; slot < 4; ++slot) {
            const std::string card = "Card_" + std::to_string(slot);
            if (gateSlot < 0 && ButtonSpot(fight, card + "_Gate").x >= 0) gateSlot = slot;
            if (magicSlot < 0 && ButtonSpot(fight, card + "_Magic").x >= 0) magicSlot = slot;
        }
    }
    ASSERT_TRUE(gateSlot >= 0 && magicSlot >= 0) << "no seed deals a gate and a magic card: " << fight["hand"].dump();
    const Json menu = Layout(seed, "at 0.2 quit\n");
    const Json asking = Layout(seed, start + "at 4 click HomeButton\nat 4.3 quit\n");
    const Json defeat = Layout(seed, start + "at 4 click HomeButton\nat 4.3 click ExitFightButton\nat 4.6 quit\n");
    const Spot startButton = ButtonSpot(menu, "StartFightButton");
    const Spot gateCard = ButtonSpot(fight, "Card_" + std::to_string(gateSlot) + "_Gate");
    const Spot magicCard = ButtonSpot(fight, "Card_" + std::to_string(magicSlot) + "_Magic");
    const Spot home = ButtonSpot(fight, "HomeButton");
    const Spot leave = ButtonSpot(asking, "ExitFightButton");
    const Spot back = ButtonSpot(defeat, "DefeatButton");
    for (const Spot& spot : {startButton, gateCard, magicCard, home, leave, back}) ASSERT_GE(spot.x, 0);
    // The middle of the player's half of the lane, above the hand; a magic card against
    // the other side goes beyond the wall.
    const Spot lane{270, WINDOW_HEIGHT - 330};
    const bool offensive = fight["hand"]["cards"][magicSlot]["offensive"].get<bool>();
    const Spot magicTarget{270, WINDOW_HEIGHT - (offensive ? 720 : 450)};

    TempDir dir;
    Vosk::Tests::WriteCompletedTutorial(dir);
    // The flow is topped up all along, so the card is affordable however slowly a loaded
    // machine runs the fight; everything else is done with the mouse.
    std::string flow;
    for (int second = 3; second < 60; ++second) flow += "at " + std::to_string(second) + " console setFlow 10\n";
    Vosk::Tests::WriteFile(dir.File("flow.txt"), flow);
    WindowGame game(dir, {"--seed", seed, "--script", dir.File("flow.txt")});
    ASSERT_TRUE(game.HasWindow()) << game.Diagnostics();
    // The first clicks may come before the game takes pointer events from its window;
    // one that lands on the matchmaking screen does nothing.
    bool fightBegan = false;
    for (int attempt = 0; attempt < 6 && !fightBegan; ++attempt) {
        game.Tap(startButton);
        fightBegan = game.WaitForReport("levelStart", 60);
    }
    WindowGame::Pause();
    game.Drag(gateCard, lane);
    game.Drag(magicCard, magicTarget);
    game.Tap(home);
    WindowGame::Pause();
    game.Tap(leave);
    const bool fightEnded = game.WaitForReport("levelEnd", 300);
    WindowGame::Pause();
    game.Tap(back);
    WindowGame::Pause();
    WindowGame::Pause();
    ASSERT_TRUE(game.Quit()) << game.Diagnostics();
    ASSERT_TRUE(std::filesystem::exists(game.ReportPath())) << game.Diagnostics();
    const Json played = Json::parse(Vosk::Tests::ReadFile(game.ReportPath()));
    EXPECT_TRUE(fightBegan);
    EXPECT_TRUE(fightEnded);
    EXPECT_EQ(played["screen"], "mainMenu");
    EXPECT_EQ(played["hand"]["used"], 2) << "the gate was placed and the magic cast";
    ASSERT_EQ(played["fights"].size(), 1u);
    EXPECT_TRUE(played["fights"][0]["wasSurrendered"].get<bool>());
    EXPECT_EQ(played["user"]["trophies"], -15);

    const Json again = RunWallrush(dir, {"--seed", seed, "--max-time", "0.2"}).report;
    EXPECT_EQ(again["user"]["trophies"], -15) << "kept over a restart";
}
