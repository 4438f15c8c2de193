#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "FightRow.h"

namespace Vosk::Sim {

// What a run of fights says: the win rate with its 95 % (Wilson) interval, the
// spread of fight lengths, the cards each side played and the wall's score over
// time; with fights of several arenas, the same for each arena under "arenas".
// Depends on the rows only, so shards merged give what one run gives.
nlohmann::ordered_json Summarize(std::vector<FightRow> rows);

// The same for the rows as one group, whatever their arenas.
nlohmann::ordered_json SummarizeArena(std::vector<FightRow> rows);

}  // namespace Vosk::Sim
