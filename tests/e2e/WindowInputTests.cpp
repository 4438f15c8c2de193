#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "e2e/VirtualDisplay.h"
#include "support/TestSupport.h"

using Vosk::Tests::OnPath;
using Vosk::Tests::Shell;
using Vosk::Tests::VirtualDisplay;

TEST(Window, ARealKeyAndClickReachTheGame) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are installed by make test";
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no Xvfb server would start";
    Vosk::Tests::TempDir dir;
    const std::string env = "DISPLAY=" + display.Name() + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ";
    const std::string report = dir.File("report.json");
    // No time limit: a loaded machine may take long to show the window. The
    // game ends the way a player closes it; SDL turns SIGTERM into a quit.
    const std::string game = env + "exec " + WALLRUSH_BINARY + std::string(" --data-dir ") + dir.File("data") +
                             " --report " + report + " > " + dir.File("game.log") + " 2>&1";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", game.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);

    // Polled: the window may take a while on a loaded machine.
    std::string window;
    for (int i = 0; i < 300 && window.empty(); ++i) {
        window = Shell(env + "xdotool search --onlyvisible --name 'Wall Rush' 2>>" + dir.File("xdotool.log") +
                       " | head -n1");
        if (window.empty()) ::usleep(200000);
    }
    if (window.empty()) ::kill(pid, SIGKILL);
    ASSERT_FALSE(window.empty()) << Vosk::Tests::ReadFile(dir.File("game.log"))
                                 << Vosk::Tests::ReadFile(dir.File("xdotool.log")).substr(0, 300);
    // The window is mapped a little before the game takes pointer events from it:
    // a click sent at once is lost, while a key sent to the window is not.
    ::sleep(1);
    Shell(env + "xdotool windowactivate --sync " + window + " 2>/dev/null");
    // On a loaded machine the first clicks may still come too early; a few, spread out,
    // make sure one lands (the point has no button under it).
    for (int click = 0; click < 5; ++click) {
        Shell(env + "xdotool mousemove --window " + window + " 200 300 click 1");
        ::usleep(400000);
    }
    Shell(env + "xdotool key --window " + window + " F3");
    ::sleep(1);  // a few frames to take the events in
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Vosk::Tests::ReadFile(dir.File("game.log"));
    ASSERT_TRUE(std::filesystem::exists(report)) << Vosk::Tests::ReadFile(dir.File("game.log"));
    const auto json = nlohmann::json::parse(Vosk::Tests::ReadFile(report));
    EXPECT_GE(json["input"]["presses"].get<int>(), 1);
    EXPECT_GE(json["input"]["releases"].get<int>(), 1);
    bool sawF3 = false;
    for (const auto& key : json["input"]["keys"]) sawF3 |= key == "f3";
    EXPECT_TRUE(sawF3) << json["input"].dump();
    EXPECT_GT(json["render"]["frames"].get<int>(), 10);
}
