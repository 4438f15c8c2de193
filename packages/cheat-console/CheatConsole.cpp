/*
 * Runs typed lines as commands or as property reads and writes, through one shared state that
 * outlives scenes. A submitted line reaches ExecuteCommand from the panel, is split into a name
 * and pieces, looked up in the tables and run; the outcome goes to the panel's history or the log.
 * Typing takes another path: OnValueChanged stores the text and GetCommands filters the names by
 * it. Instance methods are registered with Start or after it, because a start that finds the old
 * panel gone first empties the tables.
 */
#include "cheat-console/CheatConsole.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "cheat-console/CheatCommandTable.h"
#include "cheat-console/CheatConsoleView.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/Scene.h"

namespace Vosk::CheatConsole::Runtime {
namespace {

using Engine::Log;

struct ConsoleState {
    Engine::Ref<CheatConsoleView> cheatConsoleView;
    CheatCommandTable staticMethods;
    CheatPropertyTable staticProperties;
    CheatCommandTable instanceMethods;
    bool hasConsoleStarted = false;
    std::string currentSearchQuery;
};

// Built on the first call and kept until the program ends, so the tables can be filled before a
// panel exists.
ConsoleState& State() {
    static ConsoleState state;
    return state;
}

// Every single space splits, so two spaces in a row give an empty piece.
std::vector<std::string> SplitAtSpaces(const std::string& line) {
    // The result holds at least one piece, so a caller may take the front even of an empty line.
    // "give  5" gives "give", "" and "5"; "give " gives "give" and "".
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t space = line.find(' '); space != std::string::npos; space = line.find(' ', start)) {
        pieces.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    pieces.push_back(line.substr(start));
    return pieces;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return Lowered(text).find(Lowered(part)) != std::string::npos;
}

void ReportFailure(const std::string& name, const std::string& why) {
    Log::Error("Console: \"" + name + "\" " + why);
}

void FinishCommand(CheatConsoleView& view) {
    view.ClearInputField();
    view.ClearAutoCompleteCommands();
}

// A conversion failure or an exception goes to the log and returns early, so the typed line stays
// in the input field and out of the history.
void RunMethod(CheatConsoleView& view, const CheatCommand& command, const std::string& line,
               const std::vector<std::string>& arguments) {
    try {
        if (auto failure = command.invoke(arguments)) {
            ReportFailure(command.name, "was not run: " + *failure);
            return;
        }
    } catch (const std::exception& error) {
        ReportFailure(command.name, std::string("failed: ") + error.what());
        return;
    } catch (...) {
        ReportFailure(command.name, "failed");
        return;
    }
    // "clear" has just emptied the history; writing its own line would leave that one entry
    // behind. Other commands are written after they ran, so "help" appears below its listing.
    if (command.name != "clear") view.WriteToHistory(line);
    FinishCommand(view);
}

void RunProperty(CheatConsoleView& view, const CheatProperty& property, const std::string& line,
                 const std::vector<std::string>& arguments) {
    // "speed" alone reads the value. "speed 3 4" sets it from "3" and ignores the rest, while
    // "speed " with a trailing space counts as a write of an empty piece.
    if (arguments.empty()) {
        view.WriteToHistory(property.name + " = " + property.read());
    } else {
        if (auto failure = property.write(arguments.front())) {
            ReportFailure(property.name, "was not set: " + *failure);
            return;
        }
        view.WriteToHistory(line);
    }
    FinishCommand(view);
}

// A console whose panel went with its scene served a game that has gone: its
// commands and properties belong to that game, and the next game's console
// would never start. The next game registers its properties before its start,
// so they forget the gone console too.
void ForgetGoneConsole(ConsoleState& state) {
    // Before the first start there is no panel either, but properties registered by then must
    // survive, so a missing panel alone isn't enough to clear.
    if (!state.hasConsoleStarted || state.cheatConsoleView.Get()) return;
    state.staticMethods = {};
    state.staticProperties = {};
    state.instanceMethods = {};
    state.hasConsoleStarted = false;
    state.currentSearchQuery.clear();
}

}  // namespace

void CheatConsole::Start(Condition invokeCondition, Callback onConsoleOpened, Callback onConsoleClosed,
                         std::optional<std::vector<ICheatCommandSource*>> instanceObjects) {
    ConsoleState& state = State();
    // Has to come before the started check, or a flag left by a gone panel would end this start as
    // a repeat. Properties just registered are kept, since their registration already reset the
    // flag.
    ForgetGoneConsole(state);
    if (!Engine::Scene::HasCurrent() || !Engine::Scene::Current().Find("EventSystem")) {
        Log::Error("EventSystem is missing, disabling console!!!");
        return;
    }
    if (state.hasConsoleStarted) {
        Log::Warning("Console already started");
        return;
    }
    // Added on each successful start, because forgetting a gone console empties this table too.
    state.staticMethods.Add("clear", &CheatConsole::ClearHistory);
    state.staticMethods.Add("help", &CheatConsole::Help);
    Log::Info("Console: " + std::to_string(state.staticMethods.Count()) + " static commands loaded");
    Log::Info("Console: " + std::to_string(state.staticProperties.Count()) + " static properties loaded");
    state.hasConsoleStarted = true;
    state.cheatConsoleView = CheatConsoleView::Create(&CheatConsole::ExecuteCommand, &CheatConsole::OnValueChanged,
                                                      std::move(invokeCondition), &CheatConsole::GetCommands,
                                                      std::move(onConsoleOpened), std::move(onConsoleClosed));
    if (instanceObjects) RegisterInstanceMethod(*instanceObjects);
}

void CheatConsole::RegisterInstanceMethod(const std::vector<ICheatCommandSource*>& objects) {
    ConsoleState& state = State();
    for (ICheatCommandSource* object : objects) {
        // Null entries are skipped. Sources add to the same table, so the count logged below is
        // the running total, not this call's share.
        if (object) object->RegisterCheatCommands(state.instanceMethods);
    }
    Log::Info("Console: " + std::to_string(state.instanceMethods.Count()) + " instance methods loaded");
}

void CheatConsole::RegisterStaticProperties(const std::function<void(CheatPropertyTable&)>& registration) {
    ForgetGoneConsole(State());
    registration(State().staticProperties);
}

void CheatConsole::ExecuteCommand(const std::string& command) {
    ConsoleState& state = State();
    CheatConsoleView* view = View();
    if (!view) {
        Log::Warning("Console: not running; \"" + command + "\" ignored");
        return;
    }
    std::vector<std::string> arguments = SplitAtSpaces(command);
    const std::string name = arguments.front();
    // Without the name, index 0 is the first parameter: "give gold 5" leaves "gold" and "5".
    arguments.erase(arguments.begin());

    // On a shared name a static method wins over an instance method, and either hides a property.
    const CheatCommand* method = state.staticMethods.Find(name);
    if (!method) method = state.instanceMethods.Find(name);
    if (method) {
        RunMethod(*view, *method, command, arguments);
    } else if (const CheatProperty* property = state.staticProperties.Find(name)) {
        RunProperty(*view, *property, command, arguments);
    } else {
        view->WriteToHistory("Invalid command: " + name);
    }
}

void CheatConsole::OnValueChanged(const std::string& value) {
    // Stored before the suggestions are built, because GetCommands reads the query from the state.
    State().currentSearchQuery = value;
    CheatConsoleView* view = View();
    if (!view) return;
    if (value.empty()) {
        view->ClearAutoCompleteCommands();
    } else {
        view->SetAutoCompleteCommands(GetCommands());
    }
}

std::vector<std::string> CheatConsole::GetCommands() {
    const ConsoleState& state = State();
    std::vector<std::string> found;
    const auto consider = [&](const std::string& name) {
        // An empty query matches every name; "EL" matches "help". A name present in two tables is
        // listed twice.
        if (ContainsIgnoringCase(name, state.currentSearchQuery)) found.push_back(name);
    };
    for (const CheatCommand& command : state.staticMethods.Commands()) consider(command.name);
    for (const CheatCommand& command : state.instanceMethods.Commands()) consider(command.name);
    for (const CheatProperty& property : state.staticProperties.Properties()) consider(property.name);
    return found;
}

void CheatConsole::ClearHistory() {
    if (CheatConsoleView* view = View()) view->ClearHistory();
}

void CheatConsole::Help() {
    CheatConsoleView* view = View();
    if (!view) return;
    const ConsoleState& state = State();
    view->WriteToHistory("Available commands:");
    for (const CheatCommand& command : state.staticMethods.Commands()) view->WriteToHistory(command.name);
    for (const CheatCommand& command : state.instanceMethods.Commands()) view->WriteToHistory(command.name);
    for (const CheatProperty& property : state.staticProperties.Properties()) view->WriteToHistory(property.name);
}

void CheatConsole::Open() {
    if (CheatConsoleView* view = View()) view->Open();
}

bool CheatConsole::IsOpenGesture(bool primaryPointerWentDown, int touchCount) {
    return primaryPointerWentDown && touchCount == 3;
}

// Stays true after the panel is gone, until the next Start or property registration resets it;
// View tells whether a panel exists now.
bool CheatConsole::HasStarted() { return State().hasConsoleStarted; }

CheatConsoleView* CheatConsole::View() { return State().cheatConsoleView.Get(); }

}  // namespace Vosk::CheatConsole::Runtime
