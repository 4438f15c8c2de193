/*
 * Types lines into the cheat console and checks what ran, what the history and input show, what is
 * suggested and what is logged. Fake command sources add methods to the command table when the
 * console starts, and each method records its call as text. The console is reached through static
 * functions, yet its started state ends with the scene it was started in, so each test that starts
 * it builds a scene with an "EventSystem" object first. The fixture tests go mostly through the
 * view; the later ones call the static functions or a bare table. Exact log checks need a log that
 * holds only the current test's lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "cheat-console/CheatCommandTable.h"
#include "cheat-console/CheatConsole.h"
#include "cheat-console/CheatConsoleView.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Scene.h"

using namespace Vosk::CheatConsole::Runtime;
using Vosk::Engine::Log;
using Vosk::Engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records each call as text, so a test can say exactly what ran.
class FakeInstaller : public ICheatCommandSource {
public:
    std::vector<std::string> calls;
    void RegisterCheatCommands(CheatCommandTable& table) override {
        // The method's parameter types decide how typed pieces are converted, so a float parameter
        // here makes "0.5" valid and "0,5" an error.
        table.Add("setTimeScale", this, &FakeInstaller::SetTimeScaleCheat);
    }
    // std::to_string writes a float with six decimals, so 0.5 is recorded as
    // "setTimeScale(0.500000)".
    void SetTimeScaleCheat(float value) { calls.push_back("setTimeScale(" + std::to_string(value) + ")"); }
};

// Covers the parameter kinds the typed-line cases need: int, float, string, bool, several at once,
// and none.
class FakeService : public ICheatCommandSource {
public:
    std::vector<std::string> calls;
    void RegisterCheatCommands(CheatCommandTable& table) override {
        // The order of these calls is the order in which help and the suggestions list the names,
        // so moving one breaks the listing tests.
        table.Add("arenaProgress", this, &FakeService::ArenaProgressCheat);
        table.Add("addGold", this, &FakeService::AddGoldCheat);
        table.Add("spawnUnits", this, &FakeService::SpawnUnitsCheat);
        table.Add("spawnEnemyUnits", this, &FakeService::SpawnEnemyUnitsCheat);
        table.Add("addHealthToUnits", this, &FakeService::AddHealthToUnitsCheat);
        table.Add("setName", this, &FakeService::SetNameCheat);
        table.Add("setMusic", this, &FakeService::SetMusicCheat);
        table.Add("explode", this, &FakeService::ExplodeCheat);
    }
    void ArenaProgressCheat(int amount) { calls.push_back("arenaProgress(" + std::to_string(amount) + ")"); }
    void AddGoldCheat(int value) { calls.push_back("addGold(" + std::to_string(value) + ")"); }
    void SpawnUnitsCheat(int value) { calls.push_back("spawnUnits(" + std::to_string(value) + ")"); }
    void SpawnEnemyUnitsCheat(int value) { calls.push_back("spawnEnemyUnits(" + std::to_string(value) + ")"); }
    // A default argument is not part of a method's type, so the table sees three parameters and a
    // line with two pieces is refused.
    void AddHealthToUnitsCheat(float value, int team, int unitType = 0) {
        // The cast drops the decimals to keep expected texts short: 10.0 is recorded as "10".
        calls.push_back("addHealthToUnits(" + std::to_string(static_cast<int>(value)) + "," + std::to_string(team) +
                        "," + std::to_string(unitType) + ")");
    }
    void SetNameCheat(const std::string& name) { calls.push_back("setName(" + name + ")"); }
    void SetMusicCheat(bool on) { calls.push_back(std::string("setMusic(") + (on ? "on" : "off") + ")"); }
    // Throws before recording anything, so a failed run leaves the calls empty and shows up only
    // in the log, with this text.
    void ExplodeCheat() { throw std::runtime_error("the wall is gone"); }
};

// Keeps the order of the log, so callers can compare with ElementsAre and check the sequence as
// well as the texts.
std::vector<std::string> LinesAt(LogLevel level) {
    std::vector<std::string> lines;
    for (const auto& line : Log::Lines()) {
        if (line.level == level) lines.push_back(line.text);
    }
    return lines;
}

class Console : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Must come before Start, which looks for this object and leaves the console off without
        // it.
        _scene.CreateGameObject("EventSystem");
        // The callbacks capture the fixture and not a copy of its fields, so a test that sets
        // gesture later changes what the console reads on its next tick. The installer comes first
        // in the list, which puts setTimeScale ahead of the service's commands.
        CheatConsole::Start([this] { return gesture; }, [this] { ++opened; }, [this] { ++closed; },
                            std::vector<ICheatCommandSource*>{&installer, &service});
        // A fatal failure in SetUp skips the test body, so View() can dereference the pointer
        // without a check.
        ASSERT_NE(CheatConsole::View(), nullptr);
    }

    CheatConsoleView& View() { return *CheatConsole::View(); }
    // What a person does: type the line into the input and press Return.
    void Submit(const std::string& line) {
        View().SetInputText(line);
        View().Submit();
    }

    Vosk::Engine::Scene _scene;
    FakeInstaller installer;
    FakeService service;
    bool gesture = false;
    int opened = 0;
    int closed = 0;
};

}  // namespace

TEST_F(Console, StartLogsWhatItLoaded) {
    // The two static commands are clear and help; the nine methods are one from the installer and
    // eight from the service. Adding a command to either fake changes the last number.
    EXPECT_THAT(LinesAt(LogLevel::Info), ElementsAre("Console: 2 static commands loaded",
                                                     "Console: 0 static properties loaded",
                                                     "Console: 9 instance methods loaded"));
    EXPECT_TRUE(CheatConsole::HasStarted());
    EXPECT_FALSE(View().IsPanelShown());
}

TEST_F(Console, HelpListsStaticThenInstanceCommandsThenWritesItsOwnLine) {
    Submit("help");
    // The closing "help" is the typed line itself: a line is written after its command has run, so
    // it lands below the command's output.
    EXPECT_THAT(View().History(),
                ElementsAre("Available commands:", "clear", "help", "setTimeScale", "arenaProgress", "addGold",
                            "spawnUnits", "spawnEnemyUnits", "addHealthToUnits", "setName", "setMusic", "explode",
                            "help"));
}

namespace {

// One typed line with its expected outcome. The name becomes part of the test's name, so it must
// be unique and hold only letters and digits.
struct LineCase {
    const char* name;
    std::string line;
    std::vector<std::string> calls;
    // Ran: the line goes to the history and the input is emptied; otherwise
    // nothing is written and the input keeps the line.
    bool ran;
};

// GoogleTest finds this by argument type and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class TypedLines : public Console, public ::testing::WithParamInterface<LineCase> {};

}  // namespace

TEST_P(TypedLines, RunOnlyWithEveryArgumentConverted) {
    const LineCase& c = GetParam();
    Submit(c.line);
    // Joins both recordings into one list. No case runs more than one command, so the service
    // coming first does not affect the comparison.
    std::vector<std::string> calls = service.calls;
    calls.insert(calls.end(), installer.calls.begin(), installer.calls.end());
    EXPECT_EQ(calls, c.calls);
    if (c.ran) {
        // The history gets the line exactly as typed, ignored pieces included: "addGold 1 2 3"
        // appears whole although only 1 was used.
        EXPECT_THAT(View().History(), ElementsAre(c.line));
        EXPECT_EQ(View().InputText(), "");
        EXPECT_THAT(LinesAt(LogLevel::Error), IsEmpty());
    } else {
        EXPECT_THAT(View().History(), IsEmpty());
        EXPECT_EQ(View().InputText(), c.line);
        // Only the count is checked here; the wording of the errors has its own test below.
        EXPECT_EQ(LinesAt(LogLevel::Error).size(), 1u);
    }
}

// A line is split at every single space. "arenaProgress  1" therefore gives an empty first
// argument, which is no int, while "addGold 7 " gives "7" and an empty piece beyond the one
// needed, which is ignored. 2147483648 is one more than a 32-bit int can hold and must be refused,
// not wrapped. Bool words match in any letter case, but a digit is not accepted as a bool.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedLines,
    ::testing::Values(
        LineCase{"IntArgument", "addGold 100", {"addGold(100)"}, true},
        LineCase{"NegativeInt", "addGold -5", {"addGold(-5)"}, true},
        LineCase{"NoArgumentPiece", "addGold", {}, false},
        LineCase{"NotAnInt", "addGold lots", {}, false},
        LineCase{"IntOverflow", "addGold 2147483648", {}, false},
        LineCase{"DecimalCommaIsNoFloat", "setTimeScale 0,5", {}, false},
        LineCase{"FloatArgument", "setTimeScale 0.5", {"setTimeScale(0.500000)"}, true},
        LineCase{"ExtraPiecesAreIgnored", "addGold 1 2 3", {"addGold(1)"}, true},
        LineCase{"TrailingSpaceIsAnIgnoredEmptyPiece", "addGold 7 ", {"addGold(7)"}, true},
        LineCase{"TwoSpacesGiveAnEmptyFirstArgument", "arenaProgress  1", {}, false},
        LineCase{"DefaultedParameterStillNeedsItsPiece", "addHealthToUnits 10 0", {}, false},
        LineCase{"AllThreePieces", "addHealthToUnits 10 0 0", {"addHealthToUnits(10,0,0)"}, true},
        LineCase{"StringArgumentAsTyped", "setName Tamara", {"setName(Tamara)"}, true},
        LineCase{"BoolInAnyCase", "setMusic FALSE", {"setMusic(off)"}, true},
        LineCase{"NotABool", "setMusic 0", {}, false},
        LineCase{"CommandThatThrows", "explode", {}, false}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(Console, AFailureSaysWhyInTheLog) {
    Submit("addGold");
    // The "10" converts to a float, so the error is about the next piece. Arguments are counted
    // from 1 after the command name, which makes "x" argument 2.
    Submit("addHealthToUnits 10 x 0");
    Submit("explode");
    EXPECT_THAT(LinesAt(LogLevel::Error),
                ElementsAre("Console: \"addGold\" was not run: needs 1 argument, got 0",
                            "Console: \"addHealthToUnits\" was not run: argument 2 \"x\" is not a valid int",
                            "Console: \"explode\" failed: the wall is gone"));
}

TEST_F(Console, AnUnknownNameIsReportedAndLeavesTheInputAndSuggestions) {
    View().SetInputText("spawn");
    View().SetAutoCompleteCommands({"spawnUnits"});
    // Only the first piece is looked up and reported, so the history names "foo" while the input
    // keeps the whole line for correcting.
    Submit("foo bar");
    EXPECT_THAT(View().History(), ElementsAre("Invalid command: foo"));
    EXPECT_EQ(View().InputText(), "foo bar");
    // Command names are matched exactly, letter case included.
    Submit("AddGold 1");
    EXPECT_THAT(View().History(), ElementsAre("Invalid command: foo", "Invalid command: AddGold"));
    EXPECT_THAT(service.calls, IsEmpty());
}

TEST_F(Console, ClearEmptiesTheHistoryAndIsNotWrittenAfterwards) {
    Submit("addGold 1");
    Submit("help");
    // Were clear written after running, as help is, the history would hold "clear" instead of
    // being empty.
    Submit("clear");
    EXPECT_THAT(View().History(), IsEmpty());
    // The input is still emptied, as after any other command that succeeds.
    EXPECT_EQ(View().InputText(), "");
}

TEST_F(Console, SuggestionsMatchInAnyLetterCaseInListingOrder) {
    View().SetInputText("SPAWN");
    EXPECT_THAT(View().Suggestions(), ElementsAre("spawnUnits", "spawnEnemyUnits"));
    // The text may match anywhere in a name, not just at its start. addGold and spawnUnits are
    // missing because they contain no "e".
    View().SetInputText("e");
    EXPECT_THAT(View().Suggestions(), ElementsAre("clear", "help", "setTimeScale", "arenaProgress",
                                                  "spawnEnemyUnits", "addHealthToUnits", "setName", "setMusic",
                                                  "explode"));
    // An empty text is contained in every name, so it needs its own rule: no suggestions rather
    // than the full list.
    View().SetInputText("");
    EXPECT_THAT(View().Suggestions(), IsEmpty());
}

TEST_F(Console, TabCyclesThroughTheSuggestionsWithoutChangingThem) {
    // Tab works only on a shown panel. The text is set afterwards because opening empties the
    // input.
    CheatConsole::Open();
    View().SetInputText("spawn");
    View().HandleTab();
    EXPECT_EQ(View().InputText(), "spawnUnits");
    EXPECT_EQ(View().CaretPosition(), std::string("spawnUnits").size());
    // The second press moves on to the other suggestion and the third wraps round to the first.
    // This works only because the text Tab writes is not used as a new filter; "spawnUnits" as a
    // filter would leave a single suggestion and end the cycle.
    View().HandleTab();
    EXPECT_EQ(View().InputText(), "spawnEnemyUnits");
    View().HandleTab();
    EXPECT_EQ(View().InputText(), "spawnUnits");
    EXPECT_THAT(View().Suggestions(), ElementsAre("spawnUnits", "spawnEnemyUnits"));

    // Typing starts the cycle again from the first suggestion.
    View().SetInputText("spawnE");
    EXPECT_EQ(View().CurrentTabIndex(), 0);
    View().HandleTab();
    EXPECT_EQ(View().InputText(), "spawnEnemyUnits");
}

TEST_F(Console, TabDoesNothingWhileThePanelIsHiddenOrNothingMatches) {
    // Two names match here, so the hidden panel alone is what keeps Tab from acting.
    View().SetInputText("spawn");
    View().HandleTab();
    EXPECT_EQ(View().InputText(), "spawn");
    CheatConsole::Open();
    View().SetInputText("zzz");
    View().HandleTab();
    EXPECT_EQ(View().InputText(), "zzz");
}

TEST_F(Console, ClickingASuggestionPutsItInTheInputAndFiltersAgain) {
    View().SetInputText("gold");
    View().ClickSuggestion(0);
    EXPECT_EQ(View().InputText(), "addGold");
    // The caret goes to the end of the inserted name, and "addGold" has seven letters.
    EXPECT_EQ(View().CaretPosition(), 7u);
    EXPECT_THAT(View().Suggestions(), ElementsAre("addGold"));
}

TEST_F(Console, TheGestureOpensAndClosesThePanel) {
    View().Tick();
    EXPECT_FALSE(View().IsPanelShown());

    View().SetInputText("left over");
    gesture = true;
    // Goes through the scene instead of calling Tick, which shows that the scene's update reaches
    // the view.
    _scene.Update();
    EXPECT_TRUE(View().IsPanelShown());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(View().InputText(), "");

    // The gesture still reads true, and the same gesture that opened the panel now closes it: each
    // tick that sees it toggles the panel.
    View().Tick();
    EXPECT_FALSE(View().IsPanelShown());
    EXPECT_EQ(closed, 1);
}

TEST(ConsoleGesture, NeedsANewPressWithExactlyThreeTouches) {
    EXPECT_TRUE(CheatConsole::IsOpenGesture(true, 3));
    // Both two and four touches are refused, so the count has to be equal to three, not at least
    // three.
    EXPECT_FALSE(CheatConsole::IsOpenGesture(true, 2));
    EXPECT_FALSE(CheatConsole::IsOpenGesture(true, 4));
    EXPECT_FALSE(CheatConsole::IsOpenGesture(false, 3));
}

TEST(ConsoleStart, WithoutAnEventSystemTheConsoleStaysOff) {
    Log::SetEcho(false);
    Vosk::Engine::Scene scene;
    FakeService service;
    CheatConsole::Start([] { return false; }, {}, {}, std::vector<ICheatCommandSource*>{&service});
    EXPECT_THAT(LinesAt(LogLevel::Error), ElementsAre("EventSystem is missing, disabling console!!!"));
    EXPECT_FALSE(CheatConsole::HasStarted());
    EXPECT_EQ(CheatConsole::View(), nullptr);
    // Without a started console this call has to do nothing, so callers need not check HasStarted
    // first.
    CheatConsole::ExecuteCommand("addGold 5");
    EXPECT_THAT(service.calls, IsEmpty());
    EXPECT_THAT(CheatConsole::GetCommands(), IsEmpty());
}

TEST(ConsoleStart, ASecondStartOnlyWarns) {
    Log::SetEcho(false);
    Vosk::Engine::Scene scene;
    scene.CreateGameObject("EventSystem");
    FakeService service;
    CheatConsole::Start([] { return false; });
    CheatConsole::Start([] { return false; }, {}, {}, std::vector<ICheatCommandSource*>{&service});
    EXPECT_THAT(LinesAt(LogLevel::Warning), ElementsAre("Console already started"));
    // Only the built-in commands are listed: the first Start had no sources, and the second one's
    // service was not taken in.
    EXPECT_THAT(CheatConsole::GetCommands(), ElementsAre("clear", "help"));
}

// One process may build one game after another: the second game's console
// runs its own commands, not those of the services the first one freed.
TEST(ConsoleStart, AConsoleWhoseSceneHasGoneStartsAgainWithTheNextGamesCommands) {
    Log::SetEcho(false);
    {
        Vosk::Engine::Scene first;
        first.CreateGameObject("EventSystem");
        FakeService gone;
        CheatConsole::Start([] { return false; }, {}, {}, std::vector<ICheatCommandSource*>{&gone});
        // Confirms that the first console really started; otherwise the second Start would prove
        // nothing about starting again.
        ASSERT_NE(CheatConsole::View(), nullptr);
    }
    Vosk::Engine::Scene second;
    second.CreateGameObject("EventSystem");
    FakeInstaller next;
    CheatConsole::Start([] { return false; }, {}, {}, std::vector<ICheatCommandSource*>{&next});
    ASSERT_NE(CheatConsole::View(), nullptr);
    // A warning here would mean that the console still counted as started after its scene was
    // destroyed at the end of the block.
    EXPECT_THAT(LinesAt(LogLevel::Warning), IsEmpty());
    EXPECT_THAT(CheatConsole::GetCommands(), ElementsAre("clear", "help", "setTimeScale"));
    CheatConsole::ExecuteCommand("setTimeScale 2");
    EXPECT_THAT(next.calls, ElementsAre("setTimeScale(2.000000)"));
}

namespace {
// The test below expects to read this starting value, so nothing may set it earlier.
int g_wallSpeed = 3;
int WallSpeed() { return g_wallSpeed; }
void SetWallSpeed(int value) { g_wallSpeed = value; }
}  // namespace

TEST(ConsoleProperties, ReadWithoutAPieceAndSetWithOne) {
    Log::SetEcho(false);
    Vosk::Engine::Scene scene;
    scene.CreateGameObject("EventSystem");
    FakeService service;
    // Has to come before Start, which loads the properties and logs how many it found.
    CheatConsole::RegisterStaticProperties([](CheatPropertyTable& table) {
        table.Add("wallSpeed", &WallSpeed, &SetWallSpeed);
    });
    CheatConsole::Start([] { return false; }, {}, {}, std::vector<ICheatCommandSource*>{&service});
    // Start logs commands, properties and instance methods in that order, so index 1 is the
    // property line.
    EXPECT_EQ(Log::Lines()[1].text, "Console: 1 static properties loaded");

    CheatConsole::ExecuteCommand("wallSpeed");
    CheatConsole::ExecuteCommand("wallSpeed 9");
    CheatConsole::ExecuteCommand("wallSpeed fast");
    EXPECT_EQ(g_wallSpeed, 9);
    // A read writes the name and value in place of the typed line, a successful set writes the
    // line, and the failed "fast" writes nothing and leaves the value at 9.
    EXPECT_THAT(CheatConsole::View()->History(), ElementsAre("wallSpeed = 3", "wallSpeed 9"));
    EXPECT_THAT(LinesAt(LogLevel::Error),
                ElementsAre("Console: \"wallSpeed\" was not set: \"fast\" is not a valid int"));
    // Properties are listed after the instance commands.
    CheatConsole::OnValueChanged("speed");
    // After a text change GetCommands returns just the matching names, and "speed" matches the
    // capital S in "wallSpeed".
    EXPECT_THAT(CheatConsole::GetCommands(), ElementsAre("wallSpeed"));
    CheatConsole::OnValueChanged("a");
    EXPECT_EQ(CheatConsole::GetCommands().back(), "wallSpeed");
}

TEST(ConsoleTable, ANameAddedTwiceKeepsTheFirstCommand) {
    Log::SetEcho(false);
    FakeService first;
    FakeService second;
    CheatCommandTable table;
    table.Add("addGold", &first, &FakeService::AddGoldCheat);
    // Uses another object and another method under the same name, so a replaced entry would show
    // up as spawnUnits(4) on the second fake.
    table.Add("addGold", &second, &FakeService::SpawnUnitsCheat);
    ASSERT_EQ(table.Count(), 1u);
    table.Find("addGold")->invoke({"4"});
    EXPECT_THAT(first.calls, ElementsAre("addGold(4)"));
    EXPECT_THAT(second.calls, IsEmpty());
    EXPECT_EQ(LinesAt(LogLevel::Error).size(), 1u);
}
