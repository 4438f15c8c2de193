#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/Routine.h"
#include "vosk/engine/Routines.h"

namespace Vosk::Engine {
class GameObject;
}
namespace Vosk::Engine::UI {
class Button;
class InputField;
class RectTransform;
class ScrollRect;
}  // namespace Vosk::Engine::UI

namespace Vosk::CheatConsole::Runtime {

class AutoCompleteView;

// The widgets of the panel, set by the "PFB_ConsoleView" template as it builds.
struct CheatConsoleWidgets {
    Engine::Ref<Engine::UI::InputField> inputField;
    Engine::Ref<Engine::UI::RectTransform> commandHistoryContainer;
    Engine::Ref<Engine::UI::ScrollRect> commandHistoryScroll;
    Engine::Ref<Engine::UI::RectTransform> autoCompleteContainer;
    Engine::Ref<Engine::GameObject> consolePanel;
    Engine::Ref<Engine::UI::Button> closeButton;
};

// The console panel: the history lines, the input line, the suggestion list and
// whether the panel is shown. It keeps that state itself and shows it in the
// widgets of its template when it has them (without, as in tests of the rules,
// it is the state alone). What a person does reaches it either way: typing in
// the input line, Return, Tab, a click on a suggestion.
class CheatConsoleView : public Engine::Component {
public:
    using TextHandler = std::function<void(const std::string&)>;
    using Condition = std::function<bool()>;
    using CommandList = std::function<std::vector<std::string>()>;
    using Callback = std::function<void()>;

    static constexpr const char* VIEW_TEMPLATE = "PFB_ConsoleView";
    static constexpr const char* HISTORY_LINE_TEMPLATE = "PFB_HistoryCommand_Text";
    static constexpr const char* HISTORY_LINE_NAME = "HistoryCommand_Text";

    // The panel made from its template when one is registered, otherwise a
    // bare object "ConsoleView"; initialised either way.
    static CheatConsoleView* Create(TextHandler onSubmit, TextHandler onValueChanged, Condition invokeCondition,
                                    CommandList getCommands, Callback onConsoleOpened = {},
                                    Callback onConsoleClosed = {});
    void Init(TextHandler onSubmit, TextHandler onValueChanged, Condition invokeCondition, CommandList getCommands,
              Callback onConsoleOpened = {}, Callback onConsoleClosed = {});
    void SetWidgets(CheatConsoleWidgets widgets) { _widgets = std::move(widgets); }
    const CheatConsoleWidgets& Widgets() const { return _widgets; }

    void Update() override { Tick(); }
    // Tab while shown cycles the suggestions; the open gesture of this frame
    // opens a hidden panel and closes a shown one.
    void Tick();
    // The Tab key: puts the next suggestion into the input line.
    void HandleTab();

    void WriteToHistory(std::string text);
    void ClearHistory();
    void ClearInputField();
    void SetAutoCompleteCommands(std::vector<std::string> commands);
    void ClearAutoCompleteCommands();
    void Open();
    void Close();

    // The input line as a person edits it: each change raises the change event.
    void SetInputText(std::string text);
    // The Return key.
    void Submit();
    // A click on suggestion `index`.
    void ClickSuggestion(std::size_t index);

    const std::vector<std::string>& History() const { return _history; }
    const std::string& InputText() const { return _inputText; }
    std::size_t CaretPosition() const;
    const std::vector<std::string>& Suggestions() const { return _suggestions; }
    bool IsPanelShown() const { return _isPanelShown; }
    int CurrentTabIndex() const { return _currentTabIndex; }

private:
    void ConnectWidgets();
    void HandleInputChanged(const std::string& text);
    void HandleSuggestionClicked(const std::string& command);
    void PutInInputLine(std::string text);
    void FocusInputLine();
    void RemoveSuggestionLines();
    Engine::Routine SelectInputRoutine();

    std::vector<std::string> _history;
    std::string _inputText;
    std::size_t _caretPosition = 0;
    std::vector<std::string> _suggestions;
    bool _isPanelShown = false;
    int _currentTabIndex = 0;

    CheatConsoleWidgets _widgets;
    std::vector<Engine::Ref<Engine::GameObject>> _historyLines;
    std::vector<Engine::Ref<AutoCompleteView>> _suggestionLines;
    Engine::RoutineHandle _selectRoutine = 0;

    TextHandler _onSubmit;
    TextHandler _onValueChanged;
    Condition _invokeCondition;
    CommandList _getCommands;
    Callback _onConsoleOpened;
    Callback _onConsoleClosed;
};

}  // namespace Vosk::CheatConsole::Runtime
