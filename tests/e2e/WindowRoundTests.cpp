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

Json Layout(const std::string& seed, const std::string& script) {
    TempDir dir;
    return RunWallrush(dir, {"--seed", seed, "--max-time", "20"}, script).report;
}

}  // namespace

// One whole round as a person plays it in the real window: start, a gate from the hand
// onto the lane, a magic cast, home, leave, the defeat screen, back to the menu; the
// trophies changed and stay changed.
TEST(WindowRound, StartAGateAMagicHomeLeaveDefeatAndBackToTheMenuWithTheTrophiesTaken) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are installed by make test";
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
            if (gateSlot < 0 && SpotOf(fight, card + "_Gate").x >= 0) gateSlot = slot;
            if (magicSlot < 0 && SpotOf(fight, card + "_Magic").x >= 0) magicSlot = slot;
        }
    }
    ASSERT_TRUE(gateSlot >= 0 && magicSlot >= 0) << "no seed deals a gate and a magic card: " << fight["hand"].dump();
    const Json menu = Layout(seed, "at 0.2 quit\n");
    const Json asking = Layout(seed, start + "at 4 click HomeButton\nat 4.3 quit\n");
    const Json defeat = Layout(seed, start + "at 4 click HomeButton\nat 4.3 click ExitFightButton\nat 4.6 quit\n");
    const Spot startButton = SpotOf(menu, "StartFightButton");
    const Spot gateCard = SpotOf(fight, "Card_" + std::to_string(gateSlot) + "_Gate");
    const Spot magicCard = SpotOf(fight, "Card_" + std::to_string(magicSlot) + "_Magic");
    const Spot home = SpotOf(fight, "HomeButton");
    const Spot leave = SpotOf(asking, "ExitFightButton");
    const Spot back = SpotOf(defeat, "DefeatButton");
    for (const Spot& spot : {startButton, gateCard, magicCard, home, leave, back}) ASSERT_GE(spot.x, 0);
    // The middle of the player's half of the lane, above the hand; a magic card against
    // the other side goes beyond the wall.
    const Spot lane{270, WINDOW_HEIGHT - 330};
    const bool offensive = fight["hand"]["cards"][magicSlot]["offensive"].get<bool>();
    const Spot magicTarget{270, WINDOW_HEIGHT - (offensive ? 720 : 450)};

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
    const std::string game = env + "exec " + WALLRUSH_BINARY + std::string(" --seed ") + seed + " --data-dir " +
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
    const auto drag = [&](const Spot& from, const Spot& to) {
        Shell(env + "xdotool " + at(from) + " mousedown 1");
        pause();
        for (int step = 1; step <= 4; ++step) {
            Shell(env + "xdotool " + at({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4}));
            pause();
        }
        Shell(env + "xdotool mouseup 1");
        pause();
    };
    drag(gateCard, lane);
    drag(magicCard, magicTarget);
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
    EXPECT_EQ(played["hand"]["used"], 2) << "the gate was placed and the magic cast";
    ASSERT_EQ(played["fights"].size(), 1u);
    EXPECT_TRUE(played["fights"][0]["wasSurrendered"].get<bool>());
    EXPECT_EQ(played["user"]["trophies"], -15);

    const Json again = RunWallrush(dir, {"--seed", seed, "--max-time", "0.2"}).report;
    EXPECT_EQ(again["user"]["trophies"], -15) << "kept over a restart";
}
