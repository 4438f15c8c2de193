#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "vosk/engine/Component.h"

namespace Vosk::CheatConsole::Runtime {

// The console panel: the history lines, the input line, the suggestion list and
// whether the panel is shown. It holds the state a panel of widgets shows and
// takes what a person does to it (typing, Return, Tab, a click on a
// suggestion) as calls, so widgets can be put on top without changing it.
class CheatConsoleView : public Engine::Component {
public:
    using TextHandler = std::function<void(const std::string&)>;
    using Condition = std::function<bool()>;
    using CommandList = std::function<std::vector<std::string>()>;
    using Callback = std::function<void()>;

    // A scene object "ConsoleView" in the current scene, initialised.
    static CheatConsoleView* Create(TextHandler onSubmit, TextHandler onValueChanged, Condition invokeCondition,
                                    CommandList getCommands, Callback onConsoleOpened = {},
                                    Callback onConsoleClosed = {});
    void Init(TextHandler onSubmit, TextHandler onValueChanged, Condition invokeCondition, CommandList getCommands,
              Callback onConsoleOpened = {}, Callback onConsoleClosed = {});

    void Update() override { Tick(); }
    // The open gesture of this frame opens a hidden panel and closes a shown one.
    void Tick();
    // The Tab key: puts the next suggestion into the input line.
    void HandleTab();

    void WriteToHistory(std::string text);
    void ClearHistory();
    void ClearInputField();
    void SetAutoCompleteCommands(std::vector<std::string> commands);
    void ClearAutoCompleteCommands();
    void Open();

    // The input line as a person edits it: each change raises the change event.
    void SetInputText(std::string text);
    // The Return key.
    void Submit();
    // A click on suggestion `index`.
    void ClickSuggestion(std::size_t index);

    const std::vector<std::string>& History() const { return _history; }
    const std::string& InputText() const { return _inputText; }
    std::size_t CaretPosition() const { return _caretPosition; }
    const std::vector<std::string>& Suggestions() const { return _suggestions; }
    bool IsPanelShown() const { return _isPanelShown; }
    int CurrentTabIndex() const { return _currentTabIndex; }

private:
    void Close();
    void PutInInputLine(std::string text);

    std::vector<std::string> _history;
    std::string _inputText;
    std::size_t _caretPosition = 0;
    std::vector<std::string> _suggestions;
    bool _isPanelShown = false;
    int _currentTabIndex = 0;

    TextHandler _onSubmit;
    TextHandler _onValueChanged;
    Condition _invokeCondition;
    CommandList _getCommands;
    Callback _onConsoleOpened;
    Callback _onConsoleClosed;
};

}  // namespace Vosk::CheatConsole::Runtime
