#pragma once
#include <string>
#include <vector>

#include "FightRow.h"

namespace Vosk::Sim {

// The win rate per arena (with its 95 % interval), the fight-length histogram and the
// wall score over time, each arena apart, as PNGs in `folder`, drawn by gnuplot. False with `error` when gnuplot is missing or fails;
// the numbers are written either way.
bool DrawPlots(const std::vector<FightRow>& rows, const std::string& folder, std::string& error);

}  // namespace Vosk::Sim
