/*
 * Drives the cheat console with scripted touches, keys, typed text and clicks, then reads its
 * state from the report. RunScript gives every script an empty folder and a run of two seconds, so
 * steps have to be timed before that. The tests compare the console's open flag, its history, the
 * visible texts, the input field and the buttons, which together show what a player would see.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

using Json = nlohmann::ordered_json;
using Vosk::Tests::GameRun;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;
using ::testing::Contains;
using ::testing::Not;

namespace {
GameRun RunScript(const std::string& script) {
    TempDir dir;
    GameRun run = RunWallrush(dir, {"--max-time", "2"}, script);
    // EXPECT and not ASSERT, because an ASSERT can only be used in a function that returns void.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return run;
}

std::vector<std::string> Texts(const GameRun& run) {
    std::vector<std::string> texts;
    for (const auto& text : run.report["ui"]["texts"]) texts.push_back(text["text"]);
    return texts;
}

struct GestureCase {
    const char* name;
    std::string script;
    bool open;
};

// GoogleTest finds this by argument lookup and prints the case's name when a test fails.
void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.name; }

class OpenGesture : public ::testing::TestWithParam<GestureCase> {};
}  // namespace

TEST_P(OpenGesture, ANewPressWithExactlyThreeTouchesOpensTheConsole) {
    const GameRun run = RunScript(GetParam().script);
    EXPECT_EQ(run.report["console"]["open"], GetParam().open);
    // Value turns the matcher into a bool, so one line covers both outcomes: the title is on
    // screen exactly when the console should be open.
    EXPECT_EQ(testing::Value(Texts(run), Contains(std::string("Console"))), GetParam().open);
}

INSTANTIATE_TEST_SUITE_P(
    ConsoleScenario, OpenGesture,
    ::testing::Values(GestureCase{"threeTouches", "at 1 touches 3\nat 1 press 100 100\n", true},
                      GestureCase{"twoTouches", "at 1 touches 2\nat 1 press 100 100\n", false},
                      GestureCase{"fourTouches", "at 1 touches 4\nat 1 press 100 100\n", false},
                      GestureCase{"threeFingersButNoNewPress", "at 0.5 press 100 100\nat 1 touches 3\n", false},
                      GestureCase{"secondGestureCloses",
                                  "at 1 touches 3\nat 1 press 100 100\nat 1.1 release 100 100\n"
                                  "at 1.2 press 100 100\n",
                                  false},
                      GestureCase{"backquoteKey", "at 1 key backquote\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsoleScenario, TypedLinesRunAndTheReportReadsThePanel) {
    // Tab completes addG to addGold. The second space after type belongs to the text, so the line
    // becomes "addGold 25" and return runs it. The final setG is left unfinished to keep its
    // suggestions on screen.
    const GameRun run = RunScript(
        "at 0.5 key backquote\n"
        "at 0.6 type addG\n"
        "at 0.7 key tab\n"
        "at 0.8 type  25\n"
        "at 0.9 key return\n"
        "at 1.0 type setG\n");
    EXPECT_EQ(run.report["currencies"]["gold"], 25);
    EXPECT_EQ(run.report["console"]["history"], Json::array({"addGold 25"}));
    const std::vector<std::string> texts = Texts(run);
    EXPECT_THAT(texts, Contains("addGold 25"));
    // setGold is never typed in full, so it can only be a suggestion for setG. addDiamonds does
    // not fit that text and must be missing.
    EXPECT_THAT(texts, Contains("setGold"));
    EXPECT_THAT(texts, Not(Contains("addDiamonds")));
    EXPECT_EQ(run.report["ui"]["inputs"][0], (Json{{"name", "ConsoleInputField"}, {"text", "setG"}, {"focused", true}}));
}

TEST(ConsoleScenario, AClickByNameTapsTheButtonThroughTheEventSystem) {
    const GameRun open = RunScript("at 0.5 key backquote\nat 0.6 type add\n");
    // Without this flag the loop would pass without checking anything if the button were missing.
    bool listed = false;
    for (const auto& button : open.report["ui"]["buttons"]) {
        if (button["name"] != "AutoComplete_addGold") continue;
        listed = true;
        EXPECT_EQ(button["rect"].size(), 4u);
        EXPECT_EQ(button["interactable"], true);
    }
    EXPECT_TRUE(listed);

    // The click completes the typed add to addGold in the input field, as tab does.
    const GameRun clicked = RunScript("at 0.5 key backquote\nat 0.6 type add\nat 0.8 click AutoComplete_addGold\n");
    EXPECT_EQ(clicked.report["ui"]["inputs"][0]["text"], "addGold");
    const GameRun closed = RunScript("at 0.5 key backquote\nat 0.8 click ConsoleCloseButton\n");
    EXPECT_EQ(closed.report["console"]["open"], false);
}

TEST(ConsoleScenario, AClickOnANameNobodyHasOnlyWarns) {
    const GameRun run = RunScript("at 0.5 click NoSuchButton\n");
    bool warned = false;
    for (const auto& line : run.report["log"]) {
        // The text must match in full, and the level decides: the same words logged at another
        // level do not count as a warning.
        if (line["text"] == "click NoSuchButton: no clickable object of that name") warned = line["level"] == "warning";
    }
    EXPECT_TRUE(warned);
}
