#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "e2e/VirtualDisplay.h"
#include "support/TestSupport.h"

using Json = nlohmann::ordered_json;
using Vosk::Tests::OnPath;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::Shell;
using Vosk::Tests::TempDir;
using Vosk::Tests::VirtualDisplay;

namespace {

constexpr int WINDOW_HEIGHT = 960;
const std::vector<std::string> SEED = {"--seed", "11"};

// Where a person would put a finger on the button, in window pixels from the top-left,
// read from a headless run of the same seed that stops on the screen that shows it.
struct Spot {
    int x = -1;
    int y = -1;
};

Spot SpotOf(const Json& report, const std::string& name) {
    for (const Json& button : report["ui"]["buttons"]) {
        if (button["name"] != name) continue;
        const Json& r = button["rect"];
        return {static_cast<int>(r[0].get<double>() + r[2].get<double>() * 0.5),
                WINDOW_HEIGHT - static_cast<int>(r[1].get<double>() + r[3].get<double>() * 0.5)};
    }
    return {};
}

Json Layout(const std::string& script) {
    TempDir dir;
    std::vector<std::string> args = SEED;
    args.insert(args.end(), {"--max-time", "20"});
    return RunWallrush(dir, args, script).report;
}

}  // namespace

// One whole round as a person plays it in the real window: start, a gate from the hand
// onto the lane, home, leave, the defeat screen, back to the menu; the trophies changed
// and stay changed.
TEST(WindowRound, StartAGateHomeLeaveDefeatAndBackToTheMenuWithTheTrophiesTaken) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are installed by make test";
    const std::string start = "at 0.3 click StartFightButton\n";
    const Json menu = Layout("at 0.2 quit\n");
    const Json fight = Layout(start + "at 4 quit\n");
    const Json asking = Layout(start + "at 4 click HomeButton\nat 4.3 quit\n");
    const Json defeat = Layout(start + "at 4 click HomeButton\nat 4.3 click ExitFightButton\nat 4.6 quit\n");
    // The last gate of the seeded hand is the cheap Sprint, affordable early even on a busy machine.
    int gateSlot = -1;
    for (int slot = 3; slot >= 0 && gateSlot < 0; --slot) {
        if (SpotOf(fight, "Card_" + std::to_string(slot) + "_Gate").x >= 0) gateSlot = slot;
    }
    ASSERT_GE(gateSlot, 0) << "the seeded hand holds a gate card: " << fight["hand"].dump();
    const Spot startButton = SpotOf(menu, "StartFightButton");
    const Spot card = SpotOf(fight, "Card_" + std::to_string(gateSlot) + "_Gate");
    const Spot home = SpotOf(fight, "HomeButton");
    const Spot leave = SpotOf(asking, "ExitFightButton");
    const Spot back = SpotOf(defeat, "DefeatButton");
    for (const Spot& spot : {startButton, card, home, leave, back}) ASSERT_GE(spot.x, 0);
    // The middle of the player's half of the lane, above the hand.
    const Spot lane{270, WINDOW_HEIGHT - 330};

    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no Xvfb server would start";
    TempDir dir;
    // The flow is topped up all along, so the card is affordable however slowly a loaded
    // machine runs the fight; everything else is done with the mouse.
    std::string flow;
    for (int second = 3; second < 60; ++second) flow += "at " + std::to_string(second) + " console setFlow 10\n";
    Vosk::Tests::WriteFile(dir.File("flow.txt"), flow);
    const std::string env = "DISPLAY=" + display.Name() + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ";
    const std::string report = dir.File("report.json");
    const std::string game = env + "exec " + WALLRUSH_BINARY + std::string(" --seed 11 --data-dir ") +
                             dir.File("data") + " --script " + dir.File("flow.txt") + " --report " + report +
                             " > " + dir.File("game.log") + " 2>&1";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", game.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    std::string window;
    for (int i = 0; i < 300 && window.empty(); ++i) {
        window = Shell(env + "xdotool search --onlyvisible --name 'Wall Rush' 2>/dev/null | head -n1");
        if (window.empty()) ::usleep(200000);
    }
    if (window.empty()) ::kill(pid, SIGKILL);
    ASSERT_FALSE(window.empty()) << Vosk::Tests::ReadFile(dir.File("game.log"));
    ::sleep(1);  // the window takes pointer events a little after it maps
    Shell(env + "xdotool windowactivate --sync " + window + " 2>/dev/null");
    const auto at = [&](const Spot& spot) {
        return "mousemove --window " + window + " " + std::to_string(spot.x) + " " + std::to_string(spot.y);
    };
    const auto tap = [&](const Spot& spot) { Shell(env + "xdotool " + at(spot) + " click 1"); };

    // Pauses of a few frames even on a loaded machine, so press, moves and release
    // reach the game in frames of their own.
    const auto pause = [] { ::usleep(700000); };
    // The game writes each analytics report at once: they tell when a fight has begun or
    // ended, however long a loaded machine takes to get there.
    const std::string analytics = dir.File("data") + "/analytics.jsonl";
    const auto waitFor = [&](const std::string& event, int tenths) {
        for (int i = 0; i < tenths; ++i) {
            if (std::filesystem::exists(analytics) &&
                Vosk::Tests::ReadFile(analytics).find(event) != std::string::npos) {
                return true;
            }
            ::usleep(100000);
        }
        return false;
    };
    // The first clicks may come before the game takes pointer events from its window;
    // one that lands on the matchmaking screen does nothing.
    bool fightBegan = false;
    for (int attempt = 0; attempt < 6 && !fightBegan; ++attempt) {
        tap(startButton);
        fightBegan = waitFor("levelStart", 60);
    }
    pause();
    Shell(env + "xdotool " + at(card) + " mousedown 1");
    pause();
    for (int step = 1; step <= 4; ++step) {
        const Spot between{card.x + (lane.x - card.x) * step / 4, card.y + (lane.y - card.y) * step / 4};
        Shell(env + "xdotool " + at(between));
        pause();
    }
    Shell(env + "xdotool mouseup 1");
    pause();
    tap(home);
    pause();
    tap(leave);
    const bool fightEnded = waitFor("levelEnd", 300);
    pause();
    tap(back);
    pause();
    pause();
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Vosk::Tests::ReadFile(dir.File("game.log"));
    ASSERT_TRUE(std::filesystem::exists(report)) << Vosk::Tests::ReadFile(dir.File("game.log"));
    const Json played = Json::parse(Vosk::Tests::ReadFile(report));
    EXPECT_TRUE(fightBegan);
    EXPECT_TRUE(fightEnded);
    EXPECT_EQ(played["screen"], "mainMenu");
    EXPECT_EQ(played["hand"]["used"], 1) << "the gate was placed";
    ASSERT_EQ(played["fights"].size(), 1u);
    EXPECT_TRUE(played["fights"][0]["wasSurrendered"].get<bool>());
    EXPECT_EQ(played["user"]["trophies"], -15);

    std::vector<std::string> args = SEED;
    args.insert(args.end(), {"--max-time", "0.2"});
    const Json again = RunWallrush(dir, args).report;
    EXPECT_EQ(again["user"]["trophies"], -15) << "kept over a restart";
}
