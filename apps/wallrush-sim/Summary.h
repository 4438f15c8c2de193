#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "FightRow.h"

namespace Vosk::Sim {

// What a run of fights says: the win rate with its 95 % (Wilson) interval, the
// spread of fight lengths and the cards each side played. Depends on the rows
// only, so shards merged give what one run gives.
nlohmann::ordered_json Summarize(std::vector<FightRow> rows);

}  // namespace Vosk::Sim
