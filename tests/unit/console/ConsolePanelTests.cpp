/*
 * Exercises the console's real panel through simulated keys, typing and taps, and reads back the
 * text found in the scene. Setup registers the panel templates, starts the console with a
 * recording command source and runs one frame. Most tests then open the panel with the backquote
 * key and compare the input field, suggestion lines and history lines with what a player should
 * see.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cheat-console/AutoCompleteView.h"
#include "cheat-console/CheatCommandTable.h"
#include "cheat-console/CheatConsole.h"
#include "cheat-console/CheatConsoleView.h"
#include "content/Console/ConsoleTemplates.h"
#include "unit/ui/UITestScene.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/ui/InputField.h"
#include "vosk/engine/ui/Text.h"

using namespace Vosk::CheatConsole::Runtime;
using namespace Vosk::Engine;
using namespace Vosk::Engine::UI;
using Vosk::Tests::UITestScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records the calls that reach it. spawnUnits and spawnEnemyUnits share one method, so both are
// recorded as "spawn" and tests tell them apart by the text in the field.
class Commands : public ICheatCommandSource {
public:
    std::vector<std::string> calls;
    void RegisterCheatCommands(CheatCommandTable& table) override {
        table.Add("addGold", this, &Commands::AddGoldCheat);
        table.Add("spawnUnits", this, &Commands::SpawnUnitsCheat);
        table.Add("spawnEnemyUnits", this, &Commands::SpawnUnitsCheat);
        table.Add("setUnitSpeed", this, &Commands::SetUnitSpeedCheat);
        table.Add("resetUnitSpeed", this, &Commands::ResetUnitSpeedCheat);
    }
    void AddGoldCheat(int value) { calls.push_back("addGold " + std::to_string(value)); }
    void SpawnUnitsCheat(int value) { calls.push_back("spawn " + std::to_string(value)); }
    void SetUnitSpeedCheat(float) { calls.push_back("setUnitSpeed"); }
    void ResetUnitSpeedCheat() { calls.push_back("resetUnitSpeed"); }
};

// The console with its real panel, opened by the backquote key as on a desktop.
class ConsolePanel : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Comes before Start so that the templates are in place when the console's view is made.
        Vosk::Content::Runtime::ConsoleTemplates::Register();
        CheatConsole::Start([] { return Input::GetKeyDown("backquote"); }, {}, {},
                            std::vector<ICheatCommandSource*>{&commands});
        ASSERT_NE(CheatConsole::View(), nullptr);
        ui.Frame();
    }

    CheatConsoleView& View() { return *CheatConsole::View(); }
    InputField& Field() { return *View().Widgets().inputField; }
    void OpenWithKey() {
        // A real key press delivers both a character and a key event. Sending both lets the tests
        // check that the backquote which opens the panel does not end up in the line.
        Input::TypeText("`");
        ui.Key("backquote");
        ui.Frame();
    }
    // The suggestion lines as a player reads them, top to bottom.
    std::vector<std::string> SuggestionLines() {
        std::vector<std::string> lines;
        // Relies on the search returning the lines in display order, since the tests compare order
        // as well as text.
        for (AutoCompleteView* line : ui.scene.FindObjectsOfType<AutoCompleteView>()) lines.push_back(line->_text->text);
        return lines;
    }
    std::vector<std::string> HistoryLines() {
        std::vector<std::string> lines;
        for (Text* text : ui.scene.FindObjectsOfType<Text>()) {
            // The scene holds other Text objects too, such as the suggestions, so history lines
            // are picked out by their object name.
            if (text->gameObject().Name() == CheatConsoleView::HISTORY_LINE_NAME) lines.push_back(text->text);
        }
        return lines;
    }

    UITestScene ui;
    Commands commands;
};

}  // namespace

TEST_F(ConsolePanel, TheKeyOpensThePanelWithTheLineFocusedAndNotTyped) {
    EXPECT_FALSE(View().Widgets().consolePanel->ActiveSelf());
    OpenWithKey();
    EXPECT_TRUE(View().IsPanelShown());
    EXPECT_TRUE(View().Widgets().consolePanel->ActiveSelf());
    EXPECT_TRUE(Field().IsFocused());
    EXPECT_EQ(Field().GetText(), "");
    ui.Key("backquote");
    EXPECT_FALSE(View().Widgets().consolePanel->ActiveSelf());
    EXPECT_FALSE(Field().IsFocused());
}

TEST_F(ConsolePanel, TypingListsTheCommandsThatContainTheTextInAnyCase) {
    OpenWithKey();
    ui.Type("sp");
    // "sp" is found in "spawn" and also in "Speed", so only addGold drops out. Adding "AWN" makes
    // "spAWN", which leaves the two spawn commands.
    EXPECT_THAT(SuggestionLines(), ElementsAre("spawnUnits", "spawnEnemyUnits", "setUnitSpeed", "resetUnitSpeed"));
    ui.Type("AWN");
    EXPECT_THAT(SuggestionLines(), ElementsAre("spawnUnits", "spawnEnemyUnits"));
    // Five presses remove the five characters of "spAWN". The field is then empty and the
    // suggestions must go.
    ui.Key("backspace");
    ui.Key("backspace");
    ui.Key("backspace");
    ui.Key("backspace");
    ui.Key("backspace");
    EXPECT_THAT(SuggestionLines(), IsEmpty());
}

TEST_F(ConsolePanel, TabCyclesTheSuggestionsAndTypingStartsOver) {
    OpenWithKey();
    ui.Type("spawn");
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        ui.Key("tab");
        seen.push_back(Field().GetText());
        EXPECT_EQ(Field().CaretPosition(), Field().GetText().size());
    }
    EXPECT_THAT(seen, ElementsAre("spawnUnits", "spawnEnemyUnits", "spawnUnits"));
    EXPECT_THAT(SuggestionLines(), ElementsAre("spawnUnits", "spawnEnemyUnits"));
    // Adding and deleting a space leaves "spawnUnits" as it was but counts as typing. The list is
    // filtered again and the cycle restarts, so Tab gives "spawnUnits" and not the next name of
    // the old cycle.
    ui.Type(" ");
    ui.Key("backspace");
    ui.Key("tab");
    EXPECT_EQ(Field().GetText(), "spawnUnits");
}

TEST_F(ConsolePanel, ReturnRunsTheLineAndTheHistoryShowsIt) {
    OpenWithKey();
    ui.Type("addGold 100");
    ui.Key("return");
    EXPECT_THAT(commands.calls, ElementsAre("addGold 100"));
    EXPECT_THAT(HistoryLines(), ElementsAre("addGold 100"));
    EXPECT_EQ(Field().GetText(), "");
    // The field keeps the focus after Return, so the next command can be typed at once. An unknown
    // command also leaves its text in place to be corrected.
    EXPECT_TRUE(Field().IsFocused());
    ui.Type("foo");
    ui.Key("return");
    EXPECT_THAT(HistoryLines(), ElementsAre("addGold 100", "Invalid command: foo"));
    EXPECT_EQ(Field().GetText(), "foo");
}

TEST_F(ConsolePanel, ATapOnASuggestionPutsItInTheLineAndFiltersAgain) {
    OpenWithKey();
    ui.Type("unit");
    // Lays out the canvases now, because the tap below aims at the centre of the line's rectangle
    // and needs its current position.
    Canvas::ForceUpdateCanvases();
    GameObject* line = ui.scene.Find(std::string(AutoCompleteView::NAME_PREFIX) + "spawnEnemyUnits");
    ASSERT_NE(line, nullptr);
    ui.Tap(RectTransform::Of(*line)->ScreenRect().Center());
    EXPECT_EQ(Field().GetText(), "spawnEnemyUnits");
    EXPECT_EQ(Field().CaretPosition(), Field().GetText().size());
    EXPECT_TRUE(Field().IsFocused());
    EXPECT_THAT(SuggestionLines(), ElementsAre("spawnEnemyUnits"));
    // Works without clicking the field, since the tap left it focused with the caret at the end.
    // The line becomes "spawnEnemyUnits 3".
    ui.Type(" 3");
    ui.Key("return");
    EXPECT_THAT(commands.calls, ElementsAre("spawn 3"));
}

TEST_F(ConsolePanel, ClearEmptiesTheHistoryOnScreen) {
    OpenWithKey();
    ui.Type("help");
    ui.Key("return");
    // One heading, the static commands clear and help, the five commands registered above, and the
    // submitted "help" line make nine.
    EXPECT_EQ(HistoryLines().size(), 9u);
    ui.Type("clear");
    ui.Key("return");
    ui.Frame();
    EXPECT_THAT(HistoryLines(), IsEmpty());
}
