/*
 * Keeps the console's history, input line and suggestions as plain data and mirrors them into
 * widgets where those exist. Edits pass through HandleInputChanged, which stores the text and
 * tells the owner, and the owner usually answers with a new suggestion list. Tab and the last step
 * of a suggestion click use PutInInputLine instead, which raises no change event. Init must run
 * before the panel is used, since it stores the callbacks and connects the widgets.
 */
#include "cheat-console/CheatConsoleView.h"

#include "cheat-console/AutoCompleteView.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/EventSystem.h"
#include "vosk/engine/ui/InputField.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/ScrollRect.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::CheatConsole::Runtime {

using Engine::UI::EventSystem;
using Engine::UI::InputField;

CheatConsoleView* CheatConsoleView::Create(TextHandler onSubmit, TextHandler onValueChanged,
                                           Condition invokeCondition, CommandList getCommands,
                                           Callback onConsoleOpened, Callback onConsoleClosed) {
    Engine::GameObject* object = Engine::Templates::Exists(VIEW_TEMPLATE)
                                     ? Engine::Templates::Instantiate(VIEW_TEMPLATE)
                                     : Engine::Scene::Current().CreateGameObject("ConsoleView");
    // The template may already carry this component with its widgets set; the bare object gets a
    // new one without widgets.
    auto* view = object->GetComponent<CheatConsoleView>();
    if (!view) view = object->AddComponent<CheatConsoleView>();
    view->Init(std::move(onSubmit), std::move(onValueChanged), std::move(invokeCondition), std::move(getCommands),
               std::move(onConsoleOpened), std::move(onConsoleClosed));
    return view;
}

void CheatConsoleView::Init(TextHandler onSubmit, TextHandler onValueChanged, Condition invokeCondition,
                            CommandList getCommands, Callback onConsoleOpened, Callback onConsoleClosed) {
    _isPanelShown = false;
    // Hidden directly and not through Close, so the closed callback does not run for a panel that
    // was never open.
    if (Engine::GameObject* panel = _widgets.consolePanel.Get()) panel->SetActive(false);
    _onSubmit = std::move(onSubmit);
    _onValueChanged = std::move(onValueChanged);
    _invokeCondition = std::move(invokeCondition);
    _getCommands = std::move(getCommands);
    _onConsoleOpened = std::move(onConsoleOpened);
    _onConsoleClosed = std::move(onConsoleClosed);
    // Comes after the widgets are in place, since it connects only those present now. A second
    // Init would add the handlers again.
    ConnectWidgets();
}

void CheatConsoleView::ConnectWidgets() {
    if (InputField* input = _widgets.inputField.Get()) {
        // The field's own text is ignored, because Submit sends _inputText, which the change event
        // and PutInInputLine keep up to date.
        input->OnSubmit() += [this](const std::string&) { Submit(); };
        input->OnValueChanged() += [this](const std::string& text) { HandleInputChanged(text); };
        // The key that opens the console also types its character.
        input->characterValidator = [](char32_t c) { return c != U'`'; };
    }
    if (Engine::UI::Button* close = _widgets.closeButton.Get()) {
        close->OnClick() += [this] { Close(); };
    }
}

void CheatConsoleView::Tick() {
    // Handled before the open condition, so a Tab in the same frame acts on the panel as it was
    // before being opened or closed.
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
    // Asks for the matches afresh instead of using _suggestions. With an empty search text the
    // list holds all names, so Tab also works on an empty line.
    const std::vector<std::string> commands = _getCommands();
    if (commands.empty()) return;
    // The index keeps growing and the remainder wraps it: with 3 commands the indexes 0, 1, 2, 3
    // pick entries 0, 1, 2 and 0 again.
    PutInInputLine(commands[static_cast<std::size_t>(_currentTabIndex) % commands.size()]);
    ++_currentTabIndex;
}

void CheatConsoleView::WriteToHistory(std::string text) {
    // Recorded first, so the history is complete even when there is no container or line template
    // to show it.
    _history.push_back(text);
    Engine::UI::RectTransform* container = _widgets.commandHistoryContainer.Get();
    if (!container) return;
    Engine::GameObject* line = Engine::Templates::Instantiate(HISTORY_LINE_TEMPLATE, &container->transform());
    if (!line) return;
    line->SetName(HISTORY_LINE_NAME);
    if (auto* widget = line->GetComponentInChildren<Engine::UI::Text>(true)) widget->text = std::move(text);
    _historyLines.emplace_back(line);
    // The newest line is the one to read.
    if (Engine::UI::ScrollRect* scroll = _widgets.commandHistoryScroll.Get()) scroll->SetVerticalNormalizedPosition(0.0f);
}

void CheatConsoleView::ClearHistory() {
    _history.clear();
    for (const auto& line : _historyLines) {
        // The Ref is checked because a line may already be gone, for example with its parent.
        if (line) Engine::Scene::Current().Destroy(line.Get());
    }
    _historyLines.clear();
}

void CheatConsoleView::ClearInputField() {
    // Unless the line is already empty, this raises the change event, which resets the owner's
    // search text.
    SetInputText("");
    FocusInputLine();
}

void CheatConsoleView::SetAutoCompleteCommands(std::vector<std::string> commands) {
    RemoveSuggestionLines();
    // Kept even when there is no container, so ClickSuggestion works without widgets.
    _suggestions = std::move(commands);
    Engine::UI::RectTransform* container = _widgets.autoCompleteContainer.Get();
    if (!container) return;
    for (const std::string& command : _suggestions) {
        AutoCompleteView* line = AutoCompleteView::Create(
            command, [this](const std::string& clicked) { HandleSuggestionClicked(clicked); }, &container->transform());
        // A missing template leaves the name in _suggestions without a line, so the two lists can
        // differ in length.
        if (line) _suggestionLines.emplace_back(line);
    }
}

void CheatConsoleView::ClearAutoCompleteCommands() {
    RemoveSuggestionLines();
    _suggestions.clear();
}

void CheatConsoleView::RemoveSuggestionLines() {
    for (const auto& line : _suggestionLines) {
        if (line) Engine::Scene::Current().Destroy(&line->gameObject());
    }
    _suggestionLines.clear();
}

void CheatConsoleView::Open() {
    _isPanelShown = true;
    if (Engine::GameObject* panel = _widgets.consolePanel.Get()) panel->SetActive(true);
    if (_onConsoleOpened) _onConsoleOpened();
    // Opening twice in a row would otherwise leave two routines competing for the focus.
    Engine::Routines::Stop(_selectRoutine);
    if (!_widgets.inputField) {
        SetInputText("");
        return;
    }
    _selectRoutine = Engine::Routines::Start(*this, SelectInputRoutine());
}

// Empties the line, then focuses it once the event system has taken the
// selection: the press that opened the panel may still be selecting
// whatever lay under the finger this frame.
Engine::Routine CheatConsoleView::SelectInputRoutine() {
    SetInputText("");
    // The field is fetched again after each frame, so the routine simply ends if the field is
    // destroyed while it waits.
    while (InputField* input = _widgets.inputField.Get()) {
        EventSystem* system = EventSystem::Current();
        if (system && system->CurrentSelectedGameObject() == &input->gameObject()) {
            input->ActivateInputField();
            co_return;
        }
        // Repeated each frame until the check above sees that the selection has taken hold; only
        // then is the field activated.
        input->Select();
        co_yield Engine::NextFrame{};
    }
}

void CheatConsoleView::Close() {
    _isPanelShown = false;
    // A routine still waiting for the selection would otherwise go on to focus the field of a
    // hidden panel.
    Engine::Routines::Stop(_selectRoutine);
    if (InputField* input = _widgets.inputField.Get()) {
        EventSystem* system = EventSystem::Current();
        // Clears the selection only when it is this field, so one made elsewhere is left alone.
        if (system && system->CurrentSelectedGameObject() == &input->gameObject()) system->SetSelectedGameObject(nullptr);
        input->DeactivateInputField();
    }
    if (Engine::GameObject* panel = _widgets.consolePanel.Get()) panel->SetActive(false);
    if (_onConsoleClosed) _onConsoleClosed();
}

// Like a text widget, setting the text it already has is no change.
void CheatConsoleView::SetInputText(std::string text) {
    // Also keeps an unchanged text from resetting the Tab position or refreshing the suggestions.
    if (text == _inputText) return;
    if (InputField* input = _widgets.inputField.Get()) {
        // The field raises its change event, which comes back through HandleInputChanged.
        input->SetText(text);
        input->MoveTextEnd(false);
        return;
    }
    // Without a field nothing raises the event, so the same handler is called directly and the
    // owner sees no difference.
    HandleInputChanged(text);
}

void CheatConsoleView::HandleInputChanged(const std::string& text) {
    _inputText = text;
    _caretPosition = _inputText.size();
    // A new search text means a new list, so the next Tab starts at its first entry.
    _currentTabIndex = 0;
    // Passes a copy, since the handler may change the input line while it still holds the
    // reference.
    if (_onValueChanged) _onValueChanged(std::string(_inputText));
}

std::size_t CheatConsoleView::CaretPosition() const {
    const InputField* input = _widgets.inputField.Get();
    // The field knows where the user moved the caret; the stored position is just the end of the
    // text.
    return input ? input->CaretPosition() : _caretPosition;
}

void CheatConsoleView::Submit() {
    // A copy again, because running a command clears _inputText before the handler returns.
    if (_onSubmit) _onSubmit(std::string(_inputText));
}

void CheatConsoleView::ClickSuggestion(std::size_t index) {
    if (index >= _suggestions.size()) return;
    // A copy: the change event refills the suggestion list.
    HandleSuggestionClicked(std::string(_suggestions[index]));
}

void CheatConsoleView::HandleSuggestionClicked(const std::string& command) {
    // Raises the change event, so the clicked name becomes the search text and the list is rebuilt
    // around it.
    SetInputText(command);
    // Needed when the line already holds this command: the call above then does nothing, and this
    // one still moves the caret to the end.
    PutInInputLine(command);
    FocusInputLine();
}

void CheatConsoleView::FocusInputLine() {
    InputField* input = _widgets.inputField.Get();
    // A hidden panel must not take the focus, for example when a command is run while the console
    // is closed.
    if (!input || !_isPanelShown) return;
    input->Select();
    input->ActivateInputField();
}

void CheatConsoleView::PutInInputLine(std::string text) {
    // _inputText is set by hand because the field is told not to notify. _currentTabIndex stays as
    // it is, which lets repeated Tabs move on through the list.
    _inputText = std::move(text);
    _caretPosition = _inputText.size();
    if (InputField* input = _widgets.inputField.Get()) {
        input->SetTextWithoutNotify(_inputText);
        input->MoveTextEnd(false);
    }
}

}  // namespace Vosk::CheatConsole::Runtime
