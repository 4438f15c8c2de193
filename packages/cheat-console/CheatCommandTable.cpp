/*
 * Stores commands in a plain list and finds them by a linear, case-sensitive search, which also
 * guards against a name being added twice.
 */
#include "cheat-console/CheatCommandTable.h"

#include "vosk/engine/Log.h"

namespace Vosk::CheatConsole::Runtime {

// The result points into the vector, so it must not be kept across a later Insert, which may move
// the elements.
const CheatCommand* CheatCommandTable::Find(std::string_view name) const {
    for (const CheatCommand& command : _commands) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

std::string CheatCommandTable::TooFewArguments(std::size_t needed, std::size_t given) {
    // With needed 2 and given 1 this reads "needs 2 arguments, got 1".
    return "needs " + std::to_string(needed) + (needed == 1 ? " argument" : " arguments") + ", got " +
           std::to_string(given);
}

void CheatCommandTable::Insert(std::string name, std::size_t parameterCount, CheatCommand::Invoker invoker) {
    if (Find(name)) {
        Engine::Log::Error("Console: command \"" + name + "\" is registered twice; keeping the first");
        return;
    }
    _commands.push_back({std::move(name), parameterCount, std::move(invoker)});
}

}  // namespace Vosk::CheatConsole::Runtime
