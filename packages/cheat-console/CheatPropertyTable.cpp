/*
 * Keeps console properties in a list searched from the front by exact, case-sensitive name, and
 * refuses a second entry under a name already taken.
 */
#include "cheat-console/CheatPropertyTable.h"

#include "vosk/engine/Log.h"

namespace Vosk::CheatConsole::Runtime {

// The result points into the vector, so a later insert may move the properties and leave it
// dangling.
const CheatProperty* CheatPropertyTable::Find(std::string_view name) const {
    for (const CheatProperty& property : _properties) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

void CheatPropertyTable::Insert(CheatProperty property) {
    if (Find(property.name)) {
        Engine::Log::Error("Console: property \"" + property.name + "\" is registered twice; keeping the first");
        return;
    }
    _properties.push_back(std::move(property));
}

}  // namespace Vosk::CheatConsole::Runtime
