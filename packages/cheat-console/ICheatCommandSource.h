#pragma once

namespace Vosk::CheatConsole::Runtime {

class CheatCommandTable;

// An object whose member functions are console commands. It adds them, in the
// order they should be listed, when the console registers it:
//     void CurrencyService::RegisterCheatCommands(CheatCommandTable& table) {
//         table.Add("addGold", this, &CurrencyService::AddGoldCheat);
//     }
class ICheatCommandSource {
public:
    virtual ~ICheatCommandSource() = default;
    virtual void RegisterCheatCommands(CheatCommandTable& table) = 0;
};

}  // namespace Vosk::CheatConsole::Runtime
