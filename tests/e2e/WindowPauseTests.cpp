#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "e2e/WindowGame.h"
#include "support/TestSupport.h"

using Vosk::Tests::ReadFile;
using Vosk::Tests::TempDir;
using Vosk::Tests::WindowGame;

namespace {

// Polls `found` every tenth of a second, for at most `tenths`: the game answers in its
// own time on a loaded machine.
template <typename Found>
bool WaitUntil(int tenths, Found found) {
    for (int i = 0; i < tenths; ++i) {
        if (found()) return true;
        ::usleep(100000);
    }
    return found();
}

// The game time the log gives on its first line matching `pattern` (one group: the seconds).
std::string LoggedTime(const std::string& log, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(log, match, std::regex(pattern)) ? match[1].str() : "";
}

}  // namespace

// A player looks away in the middle of a fight: focus goes to another window (the
// desktop) and comes back. The game stands still while away and goes on from there.
TEST(WindowPause, FocusElsewhereStopsTheGameTimeAndItGoesOnWhenTheWindowIsBack) {
    if (!WindowGame::CanRun()) GTEST_SKIP() << "Xvfb and xdotool are installed by make test";
    TempDir dir;
    WindowGame game(dir, {"--fight", "--seed", "11"});
    ASSERT_TRUE(game.HasWindow()) << game.Diagnostics();
    const std::string log = dir.File("game.log");
    const bool fighting = game.WaitForReport("levelStart", 600);
    // The root window stands for the desktop the player switched to.
    const std::string desktop = game.Xdotool("search --maxdepth 0 '' 2>/dev/null | head -n1");
    game.Xdotool("windowfocus --sync " + game.Window() + " 2>/dev/null");
    game.Xdotool("windowfocus --sync " + desktop + " 2>/dev/null");
    const std::string pausedPattern = "paused: the window is out of focus at ([0-9.]+) s";
    std::string pausedAt;
    WaitUntil(300, [&] { return !(pausedAt = LoggedTime(ReadFile(log), pausedPattern)).empty(); });
    ::sleep(1);  // the time away: any length will do, none of it may count
    game.Xdotool("windowfocus --sync " + game.Window() + " 2>/dev/null");
    std::string resumedAt;
    WaitUntil(300, [&] { return !(resumedAt = LoggedTime(ReadFile(log), "resumed at ([0-9.]+) s")).empty(); });
    // A screenshot is drawn by a frame after the return: the game has moved on by then.
    game.Key("F12");
    const bool drawnAgain = WaitUntil(300, [&] { return std::filesystem::exists(dir.File("screenshot-1.png")); });
    ASSERT_TRUE(game.Quit()) << game.Diagnostics();
    EXPECT_TRUE(fighting);
    ASSERT_FALSE(pausedAt.empty()) << ReadFile(log);
    ASSERT_FALSE(resumedAt.empty()) << ReadFile(log);
    EXPECT_EQ(resumedAt, pausedAt) << "no game time passed while the window was away";
    EXPECT_TRUE(drawnAgain);
    const auto played = nlohmann::json::parse(ReadFile(game.ReportPath()));
    EXPECT_GT(played["time"].get<double>(), std::stod(resumedAt) + 0.001) << "the game went on after the return";
}
