#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/WindowGame.h"
#include "support/TestSupport.h"

using Json = nlohmann::ordered_json;
using Vosk::Tests::ButtonSpot;
using Vosk::Tests::FromScreen;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::Spot;
using Vosk::Tests::TempDir;
using Vosk::Tests::WindowGame;

namespace {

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
    if (!WindowGame::CanRun()) GTEST_SKIP() << "Xvfb and xdotool are installed by make test";
    const std::vector<Lesson> lessons = Guide().Read();
    ASSERT_EQ(lessons.size(), 6u) << "the headless guide run did not reach every lesson";
    for (const Lesson& lesson : lessons) ASSERT_GE(lesson.from.x, 0) << "step " << lesson.step;

    TempDir dir;
    // At half speed the lessons' waits suit a loaded machine's slow clicks, and the lane does
    // not decide the guided fight while a drag is still on its way.
    Vosk::Tests::WriteFile(dir.File("slow.txt"), "at 0 console setTimeScale 0.5\n");
    WindowGame game(dir, {"--seed", "11", "--script", dir.File("slow.txt")});
    ASSERT_TRUE(game.HasWindow()) << game.Diagnostics();
    // Each step's start is reported to the analytics file at once.
    const auto stepStarted = [](int step) {
        return "\"event\":\"tutorialStep\",\"step\":" + std::to_string(step);
    };
    const std::string saved = dir.File("data/saveData/tutorialService.txt");
    const auto completed = [&] {
        return std::filesystem::exists(saved) &&
               Vosk::Tests::ReadFile(saved).find("\"TutorialCompleted\": true") != std::string::npos;
    };

    std::vector<int> reached;
    for (const Lesson& lesson : lessons) {
        if (!game.WaitForReport(stepStarted(lesson.step), 1200)) break;
        reached.push_back(lesson.step);
        WindowGame::Pause();
        if (lesson.drag) {
            game.Drag(lesson.from, lesson.to);
            continue;
        }
        // A tap that comes while the box is still fading in is tried again.
        for (int attempt = 0; attempt < 5 && !game.HasReported(stepStarted(lesson.step + 1)) && !completed();
             ++attempt) {
            game.Tap(lesson.from);
            game.WaitForReport(stepStarted(lesson.step + 1), 30);
        }
    }
    for (int i = 0; i < 100 && !completed(); ++i) ::usleep(100000);
    const bool tutorialStored = completed();
    ASSERT_TRUE(game.Quit()) << game.Diagnostics();
    EXPECT_EQ(reached.size(), lessons.size()) << "the last lesson reached was step "
                                              << (reached.empty() ? -1 : reached.back());
    EXPECT_TRUE(tutorialStored);
    ASSERT_TRUE(std::filesystem::exists(game.ReportPath())) << game.Diagnostics();
    const Json played = Json::parse(Vosk::Tests::ReadFile(game.ReportPath()));
    EXPECT_EQ(played["tutorial"]["completed"], true);
    EXPECT_EQ(played["tutorial"]["stepsWithText"], 8) << "every lesson was shown";

    const Json again = RunWallrush(dir, {"--seed", "11", "--max-time", "0.5"}).report;
    EXPECT_EQ(again["screen"], "mainMenu");
}
