#pragma once
#include <string>

namespace Vosk::Services::Runtime {
class ArenaServiceSettings;
}

namespace Vosk::App {

// Stores, in the arena record the arena service reads at start, every arena before
// `index` (in play order) as passed with its needed wins. The service then makes arena
// `index` current and unlocks the passed arenas' cards as passing them does, so the fight
// meets that arena's own opponent, cards and map. Other stored progress is kept. False with
// `error` when there is no such arena or the stored player has already passed it.
bool StoreArenasPassedBefore(const Services::Runtime::ArenaServiceSettings& settings, int index, std::string& error);

}  // namespace Vosk::App
