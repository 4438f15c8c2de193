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

// A point in window pixels from the top-left.
struct Spot {
    int x = -1;
    int y = -1;
};

Spot FromScreen(const Json& point) {
    return {static_cast<int>(point[0].get<double>()), WINDOW_HEIGHT - static_cast<int>(point[1].get<double>())};
}

Spot ButtonSpot(const Json& report, const std::string& name) {
    for (const Json& button : report["ui"]["buttons"]) {
        if (button["name"] != name) continue;
        const Json& r = button["rect"];
        return {static_cast<int>(r[0].get<double>() + r[2].get<double>() * 0.5),
                WINDOW_HEIGHT - static_cast<int>(r[1].get<double>() + r[3].get<double>() * 0.5)};
    }
    return {};
}

// What the hand shows and where the box asks to be tapped, read from headless runs of the
// same seed that play each lesson as the hand shows it and stop once the next one is up.
struct Lesson {
    int step;
    bool drag;  // else a tap on the box
    Spot from;
    Spot to;
};

class Guide {
public:
    std::vector<Lesson> Read() {
        std::vector<Lesson> lessons;
        for (const auto& [step, drag] : std::vector<std::pair<int, bool>>{
                 {2, true}, {3, false}, {4, true}, {5, true}, {6, true}, {7, false}}) {
            const Json report = RunUntilStep(step);
            if (report.is_null()) return {};
            Lesson lesson{step, drag, {}, {}};
            if (drag) {
                const Json& targets = report["tutorial"]["pointer"]["targets"];
                if (targets.size() != 3) return {};
                lesson.from = FromScreen(targets[0]);
                lesson.to = FromScreen(targets[2]);
                Drag(targets[0], targets[2]);
            } else {
                lesson.from = ButtonSpot(report, "TutorialBox");
                _script += "at " + Time(_time + 0.3) + " click TutorialBox\n";
                _time += 0.5;
            }
            lessons.push_back(lesson);
        }
        return lessons;
    }

private:
    static std::string Time(double t) { return std::to_string(t); }

    Json RunUntilStep(int step) {
        for (int tries = 0; tries < 60; ++tries, _time += 0.5) {
            TempDir dir;
            const Json report =
                RunWallrush(dir, {"--seed", "11"}, _script + "at " + Time(_time + 0.6) + " quit\n").report;
            if (!report.is_null() && report["tutorial"]["step"].get<int>() >= step) {
                _time += 0.6;
                return report;
            }
        }
        return Json();
    }
    void Drag(const Json& from, const Json& to) {
        const double x0 = from[0].get<double>(), y0 = from[1].get<double>();
        const double x1 = to[0].get<double>(), y1 = to[1].get<double>();
        _script += "at " + Time(_time) + " press " + std::to_string(x0) + " " + std::to_string(y0) + "\n";
        for (int i = 1; i <= 8; ++i) {
            _script += "at " + Time(_time + 0.05 * i) + " move " + std::to_string(x0 + (x1 - x0) * i / 8) + " " +
                       std::to_string(y0 + (y1 - y0) * i / 8) + "\n";
        }
        _script += "at " + Time(_time + 0.5) + " release " + std::to_string(x1) + " " + std::to_string(y1) + "\n";
        _time += 1.0;
    }

    std::string _script;
    double _time = 10.0;
};

}  // namespace

// A new player in the real window: the game opens in the guided fight and the player does
// what the hand shows, lesson by lesson, taps the box when it asks, and the tutorial is
// stored as done; the next start opens on the menu.
TEST(WindowTutorial, ANewPlayerFollowingTheHandFinishesTheTutorialAndTheNextStartShowsTheMenu) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are installed by make test";
    const std::vector<Lesson> lessons = Guide().Read();
    ASSERT_EQ(lessons.size(), 6u) << "the headless guide run did not reach every lesson";
    for (const Lesson& lesson : lessons) ASSERT_GE(lesson.from.x, 0) << "step " << lesson.step;

    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no Xvfb server would start";
    TempDir dir;
    const std::string env = "DISPLAY=" + display.Name() + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ";
    const std::string report = dir.File("report.json");
    // At half speed the lessons' waits suit a loaded machine's slow clicks, and the lane does
    // not decide the guided fight while a drag is still on its way.
    Vosk::Tests::WriteFile(dir.File("slow.txt"), "at 0 console setTimeScale 0.5\n");
    const std::string game = env + "exec " + WALLRUSH_BINARY + std::string(" --seed 11 --data-dir ") +
                             dir.File("data") + " --script " + dir.File("slow.txt") + " --report " + report + " > " +
                             dir.File("game.log") + " 2>&1";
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
    // Pauses of a few frames even on a loaded machine, so press, moves and release
    // reach the game in frames of their own.
    const auto pause = [] { ::usleep(700000); };
    // Each step's start is reported to the analytics file at once: the player waits for
    // the lesson to be up however long a loaded machine takes to get there.
    const std::string analytics = dir.File("data") + "/analytics.jsonl";
    const auto stepReached = [&](int step) {
        const std::string event = "\"event\":\"tutorialStep\",\"step\":" + std::to_string(step);
        return std::filesystem::exists(analytics) && Vosk::Tests::ReadFile(analytics).find(event) != std::string::npos;
    };
    const auto waitForStep = [&](int step, int tenths) {
        for (int i = 0; i < tenths && !stepReached(step); ++i) ::usleep(100000);
        return stepReached(step);
    };
    const std::string saved = dir.File("data/saveData/tutorialService.txt");
    const auto completed = [&] {
        return std::filesystem::exists(saved) &&
               Vosk::Tests::ReadFile(saved).find("\"TutorialCompleted\": true") != std::string::npos;
    };

    std::vector<int> reached;
    for (const Lesson& lesson : lessons) {
        if (!waitForStep(lesson.step, 1200)) break;
        reached.push_back(lesson.step);
        pause();
        if (!lesson.drag) {
            // A tap that comes while the box is still fading in is tried again.
            for (int attempt = 0; attempt < 5 && !stepReached(lesson.step + 1) && !completed(); ++attempt) {
                Shell(env + "xdotool " + at(lesson.from) + " click 1");
                waitForStep(lesson.step + 1, 30);
            }
            continue;
        }
        Shell(env + "xdotool " + at(lesson.from) + " mousedown 1");
        pause();
        for (int i = 1; i <= 4; ++i) {
            const Spot between{lesson.from.x + (lesson.to.x - lesson.from.x) * i / 4,
                               lesson.from.y + (lesson.to.y - lesson.from.y) * i / 4};
            Shell(env + "xdotool " + at(between));
            pause();
        }
        Shell(env + "xdotool mouseup 1");
        pause();
    }
    for (int i = 0; i < 100 && !completed(); ++i) ::usleep(100000);
    const bool tutorialStored = completed();
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Vosk::Tests::ReadFile(dir.File("game.log"));
    EXPECT_EQ(reached.size(), lessons.size()) << "the last lesson reached was step "
                                              << (reached.empty() ? -1 : reached.back());
    EXPECT_TRUE(tutorialStored);
    ASSERT_TRUE(std::filesystem::exists(report)) << Vosk::Tests::ReadFile(dir.File("game.log"));
    const Json played = Json::parse(Vosk::Tests::ReadFile(report));
    EXPECT_EQ(played["tutorial"]["completed"], true);
    EXPECT_EQ(played["tutorial"]["stepsWithText"], 8) << "every lesson was shown";

    const Json again = RunWallrush(dir, {"--seed", "11", "--max-time", "0.5"}).report;
    EXPECT_EQ(again["screen"], "mainMenu");
}
