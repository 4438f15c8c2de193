#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "e2e/WindowGame.h"
#include "support/TestSupport.h"

using Vosk::Tests::TempDir;
using Vosk::Tests::WindowGame;

TEST(Window, ARealKeyAndClickReachTheGame) {
    if (!WindowGame::CanRun()) GTEST_SKIP() << "Xvfb and xdotool are installed by make test";
    TempDir dir;
    WindowGame game(dir, {});
    ASSERT_TRUE(game.HasWindow()) << game.Diagnostics();
    // On a loaded machine the first clicks may still come too early; a few, spread out,
    // make sure one lands (the point has no button under it).
    for (int click = 0; click < 5; ++click) {
        game.Tap({200, 300});
        ::usleep(400000);
    }
    // The same for the key (each press only toggles the stats overlay).
    for (int press = 0; press < 3; ++press) {
        game.Key("F3");
        ::usleep(400000);
    }
    ::sleep(1);  // a few frames to take the events in
    ASSERT_TRUE(game.Quit()) << game.Diagnostics();
    ASSERT_TRUE(std::filesystem::exists(game.ReportPath())) << game.Diagnostics();
    const auto json = nlohmann::json::parse(Vosk::Tests::ReadFile(game.ReportPath()));
    EXPECT_GE(json["input"]["presses"].get<int>(), 1);
    EXPECT_GE(json["input"]["releases"].get<int>(), 1);
    bool sawF3 = false;
    for (const auto& key : json["input"]["keys"]) sawF3 |= key == "f3";
    EXPECT_TRUE(sawF3) << json["input"].dump();
    EXPECT_GT(json["render"]["frames"].get<int>(), 10);
}
