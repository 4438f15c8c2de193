#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "e2e/VirtualDisplay.h"
#include "support/TestSupport.h"

using Vosk::Tests::OnPath;
using Vosk::Tests::ReadFile;
using Vosk::Tests::Shell;
using Vosk::Tests::TempDir;
using Vosk::Tests::VirtualDisplay;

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
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are installed by make test";
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no Xvfb server would start";
    TempDir dir;
    const std::string env = "DISPLAY=" + display.Name() + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ";
    const std::string report = dir.File("report.json");
    const std::string log = dir.File("game.log");
    const std::string game = "cd " + dir.Path() + " && " + env + "exec " + WALLRUSH_BINARY +
                             std::string(" --fight --seed 11 --data-dir ") + dir.File("data") + " --report " +
                             report + " > " + log + " 2>&1";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", game.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    std::string window;
    WaitUntil(600, [&] {
        window = Shell(env + "xdotool search --onlyvisible --name 'Wall Rush' 2>/dev/null | head -n1");
        return !window.empty();
    });
    if (window.empty()) ::kill(pid, SIGKILL);
    ASSERT_FALSE(window.empty()) << ReadFile(log);
    const std::string analytics = dir.File("data") + "/analytics.jsonl";
    const bool fighting = WaitUntil(600, [&] {
        return std::filesystem::exists(analytics) && ReadFile(analytics).find("levelStart") != std::string::npos;
    });
    // The root window stands for the desktop the player switched to.
    const std::string desktop = Shell(env + "xdotool search --maxdepth 0 '' 2>/dev/null | head -n1");
    Shell(env + "xdotool windowfocus --sync " + window + " 2>/dev/null");
    Shell(env + "xdotool windowfocus --sync " + desktop + " 2>/dev/null");
    const std::string pausedPattern = "paused: the window is out of focus at ([0-9.]+) s";
    std::string pausedAt;
    WaitUntil(300, [&] { return !(pausedAt = LoggedTime(ReadFile(log), pausedPattern)).empty(); });
    ::sleep(1);  // the time away: any length will do, none of it may count
    Shell(env + "xdotool windowfocus --sync " + window + " 2>/dev/null");
    std::string resumedAt;
    WaitUntil(300, [&] { return !(resumedAt = LoggedTime(ReadFile(log), "resumed at ([0-9.]+) s")).empty(); });
    // A screenshot is drawn by a frame after the return: the game has moved on by then.
    Shell(env + "xdotool key --window " + window + " F12");
    const bool drawnAgain = WaitUntil(300, [&] { return std::filesystem::exists(dir.File("screenshot-1.png")); });
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(log);
    EXPECT_TRUE(fighting);
    ASSERT_FALSE(pausedAt.empty()) << ReadFile(log);
    ASSERT_FALSE(resumedAt.empty()) << ReadFile(log);
    EXPECT_EQ(resumedAt, pausedAt) << "no game time passed while the window was away";
    EXPECT_TRUE(drawnAgain);
    const auto played = nlohmann::json::parse(ReadFile(report));
    EXPECT_GT(played["time"].get<double>(), std::stod(resumedAt) + 0.001) << "the game went on after the return";
}
