#pragma once

namespace Vosk::Content::Runtime {

// The console's three templates: the panel ("PFB_ConsoleView"), a history
// line ("PFB_HistoryCommand_Text") and a suggestion line ("PFB_AutoComplete_Text").
class ConsoleTemplates {
public:
    static void Register();
};

}  // namespace Vosk::Content::Runtime
