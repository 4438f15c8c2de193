#include "cheat-console/CheatConsoleView.h"

#include "vosk/engine/Input.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"

namespace Vosk::CheatConsole::Runtime {

CheatConsoleView* CheatConsoleView::Create(TextHandler onSubmit, TextHandler onValueChanged,
                                           Condition invokeCondition, CommandList getCommands,
                                           Callback onConsoleOpened, Callback onConsoleClosed) {
    Engine::GameObject* object = Engine::Scene::Current().CreateGameObject("ConsoleView");
    auto* view = object->AddComponent<CheatConsoleView>();
    view->Init(std::move(onSubmit), std::move(onValueChanged), std::move(invokeCondition), std::move(getCommands),
               std::move(onConsoleOpened), std::move(onConsoleClosed));
    return view;
}

void CheatConsoleView::Init(TextHandler onSubmit, TextHandler onValueChanged, Condition invokeCondition,
                            CommandList getCommands, Callback onConsoleOpened, Callback onConsoleClosed) {
    _isPanelShown = false;
    _onSubmit = std::move(onSubmit);
    _onValueChanged = std::move(onValueChanged);
    _invokeCondition = std::move(invokeCondition);
    _getCommands = std::move(getCommands);
    _onConsoleOpened = std::move(onConsoleOpened);
    _onConsoleClosed = std::move(onConsoleClosed);
}

void CheatConsoleView::Tick() {
    if (Engine::Input::GetKeyDown("tab")) HandleTab();
    if (!_invokeCondition || !_invokeCondition()) return;
    if (_isPanelShown) {
        Close();
    } else {
        Open();
    }
}

// The line changes without the change event, so the search text and with it
// the suggestion list stay as they were and the next Tab goes on cycling.
void CheatConsoleView::HandleTab() {
    if (!_isPanelShown || !_getCommands) return;
    const std::vector<std::string> commands = _getCommands();
    if (commands.empty()) return;
    PutInInputLine(commands[static_cast<std::size_t>(_currentTabIndex) % commands.size()]);
    ++_currentTabIndex;
}

void CheatConsoleView::WriteToHistory(std::string text) { _history.push_back(std::move(text)); }

void CheatConsoleView::ClearHistory() { _history.clear(); }

void CheatConsoleView::ClearInputField() { SetInputText(""); }

void CheatConsoleView::SetAutoCompleteCommands(std::vector<std::string> commands) {
    _suggestions = std::move(commands);
}

void CheatConsoleView::ClearAutoCompleteCommands() { _suggestions.clear(); }

void CheatConsoleView::Open() {
    _isPanelShown = true;
    if (_onConsoleOpened) _onConsoleOpened();
    ClearInputField();
}

void CheatConsoleView::Close() {
    _isPanelShown = false;
    if (_onConsoleClosed) _onConsoleClosed();
}

// Like a text widget, setting the text it already has is no change.
void CheatConsoleView::SetInputText(std::string text) {
    if (text == _inputText) return;
    PutInInputLine(std::move(text));
    _currentTabIndex = 0;
    if (_onValueChanged) _onValueChanged(std::string(_inputText));
}

void CheatConsoleView::Submit() {
    if (_onSubmit) _onSubmit(std::string(_inputText));
}

void CheatConsoleView::ClickSuggestion(std::size_t index) {
    if (index >= _suggestions.size()) return;
    // A copy: the change event refills the suggestion list.
    SetInputText(std::string(_suggestions[index]));
}

void CheatConsoleView::PutInInputLine(std::string text) {
    _inputText = std::move(text);
    _caretPosition = _inputText.size();
}

}  // namespace Vosk::CheatConsole::Runtime
