/*
 * Feeds scenario scripts as plain text to the parser and plays one of them through the runner with
 * made-up times. Parse either yields steps sorted by time or fails and fills in an error that
 * names the source and line. The runner compares those times with the time passed to ApplyDue,
 * then acts through the global Input state or through callbacks. Since Input is shared and works
 * per frame, the runner test calls BeginFrame before the steps that touch it.
 */
#include <gtest/gtest.h>

#include "automation/Scenario.h"
#include "automation/ScenarioRunner.h"
#include "vosk/engine/Input.h"

using namespace Vosk::Automation;
using Vosk::Engine::Input;

TEST(Scenario, ParsesEveryActionSortedByTime) {
    std::string error;
    const auto scenario = Scenario::Parse(
        "# comment\n"
        "\n"
        "at 2 quit\n"
        "at 0.5 console setTimeScale  0.5\n"
        "at 1 press 100 200\n"
        "at 1 touches 3\n"
        "at 1.5 key backquote\n"
        "at 1.5 click StartButton\n"
        "at 1.5 screenshot shots/a b.png\n",
        "s.txt", error);
    ASSERT_TRUE(scenario) << error;
    const auto& steps = scenario->Steps();
    // Nine lines give seven steps, as the comment and the blank line yield none. Steps with equal
    // times keep their written order, so press stays before touches, while quit moves from first
    // to last.
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].action, ScenarioAction::Console);
    EXPECT_EQ(steps[0].text, "setTimeScale  0.5");  // spaces kept: the console counts them
    EXPECT_EQ(steps[1].point, glm::vec2(100, 200));
    EXPECT_EQ(steps[2].count, 3);
    EXPECT_EQ(steps[5].text, "shots/a b.png");
    EXPECT_EQ(steps[6].action, ScenarioAction::Quit);
}

TEST(Scenario, MalformedLinesNameTheirLine) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"at 1 quit\nwhen 2 quit\n", "s.txt:2: expected 'at <seconds> <action> ...'"},
        {"at soon quit\n", "s.txt:1: 'soon' is not a time"},
        {"at -1 quit\n", "s.txt:1: '-1' is not a time"},
        {"at 1 jump\n", "s.txt:1: unknown action 'jump'"},
        {"at 1 press 10\n", "s.txt:1: usage: at <seconds> press <x> <y>"},
        {"at 1 press 10 y\n", "s.txt:1: usage: at <seconds> press <x> <y>"},
        {"at 1 touches -2\n", "s.txt:1: usage: at <seconds> touches <count>"},
        {"at 1 console\n", "s.txt:1: usage: at <seconds> console <command line>"},
        {"at 1 quit now\n", "s.txt:1: usage: at <seconds> quit"},
        {"at 1 key f3\nat 2 key Escape\n", "s.txt:2: unknown key 'Escape'"},
        {"at 1 quit\rat 2 jump\r", "s.txt:2: unknown action 'jump'"},
        {"at 1 quit\r\n\r\nat 2 jump\r\n", "s.txt:3: unknown action 'jump'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Scenario::Parse(c.text, "s.txt", error)) << c.text;
        // Searching backwards from position 0 is a prefix test, so the message may carry more
        // detail after the expected text.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
}

TEST(Scenario, EveryLineEndingEndsALine) {
    // The first text has no ending after its last line, which must still be read as a step.
    for (const char* text : {"at 1 quit\nat 2 quit", "at 1 quit\r\nat 2 quit\r\n", "at 1 quit\rat 2 quit\r"}) {
        std::string error;
        const auto scenario = Scenario::Parse(text, "s.txt", error);
        ASSERT_TRUE(scenario) << error;
        ASSERT_EQ(scenario->Steps().size(), 2u);
        EXPECT_EQ(scenario->Steps()[1].line, 2);
    }
}

TEST(ScenarioRunner, AppliesStepsWhenDueAndReleasesATapNextFrame) {
    std::string error;
    auto scenario = Scenario::Parse("at 0.5 tap 10 20\nat 0.5 console help\nat 1 quit\n", "s", error);
    ASSERT_TRUE(scenario);
    std::vector<std::string> lines;
    bool quit = false;
    // The script has no step that needs the two null callbacks; console lines go to the first and
    // quit to the last.
    ScenarioRunner runner(*scenario, {[&](const std::string& l) { lines.push_back(l); }, nullptr, nullptr,
                                      [&] { quit = true; }});
    Input::BeginFrame();
    runner.ApplyDue(0.4);
    EXPECT_TRUE(lines.empty());
    Input::BeginFrame();
    // A step is due when its time equals the current time, and one call applies all that are due:
    // the tap and the console line both happen here.
    runner.ApplyDue(0.5);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(lines, std::vector<std::string>{"help"});
    Input::BeginFrame();
    // No step is written for 0.52. The release comes from the tap itself, held back one frame so
    // that down and up are not seen together.
    runner.ApplyDue(0.52);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(quit);
    runner.ApplyDue(1.0);
    EXPECT_TRUE(quit);
    EXPECT_TRUE(runner.Finished());
}
