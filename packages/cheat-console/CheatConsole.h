#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cheat-console/CheatPropertyTable.h"
#include "cheat-console/ICheatCommandSource.h"

namespace Vosk::CheatConsole::Runtime {

class CheatConsoleView;

// The developer console: typed lines run commands by name. Its own commands
// are "clear" and "help"; every other command comes from an ICheatCommandSource
// handed to Start. Listing (help, suggestions) goes static commands, instance
// commands, then static properties, each in registration order.
class CheatConsole {
public:
    using Condition = std::function<bool()>;
    using Callback = std::function<void()>;

    // Needs an "EventSystem" object in the scene; starts once per scene it shows in.
    static void Start(Condition invokeCondition, Callback onConsoleOpened = {}, Callback onConsoleClosed = {},
                      std::optional<std::vector<ICheatCommandSource*>> instanceObjects = std::nullopt);
    static void RegisterInstanceMethod(const std::vector<ICheatCommandSource*>& objects);
    // Static properties are collected when the console starts, so they are
    // registered before Start.
    static void RegisterStaticProperties(const std::function<void(CheatPropertyTable&)>& registration);

    // Runs one typed line: "name arg1 arg2", split at every single space.
    static void ExecuteCommand(const std::string& command);
    static void OnValueChanged(const std::string& value);
    // Every command name containing the search text, in any letter case.
    static std::vector<std::string> GetCommands();
    static void ClearHistory();
    static void Help();
    static void Open();

    // The open gesture: a new press while exactly three fingers are down.
    static bool IsOpenGesture(bool primaryPointerWentDown, int touchCount);

    static bool HasStarted();
    // The panel; none before a successful start or once its scene is gone.
    static CheatConsoleView* View();
};

}  // namespace Vosk::CheatConsole::Runtime
