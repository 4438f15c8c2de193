#pragma once
#include <vector>

#include "../engine/src/physics/PairFilter.h"
#include "../engine/src/physics/SpatialGrid.h"
#include "../engine/src/physics/StepPair.h"
#include "../engine/src/physics/StepShape.h"

namespace Vosk::Tests {

// Every pair of boxes grown by `grow` that touch, searched afresh over the
// boxes as they stand: what pairs carried from step to step must come to.
inline std::vector<Engine::StepPair> SearchAfresh(const std::vector<Engine::StepShape>& shapes,
                                                  const Engine::PairFilter& filter, float grow, float cell) {
    Engine::SpatialGrid grid;
    grid.Clear(cell);
    for (const Engine::StepShape& s : shapes) grid.Add(s.min - grow, s.max + grow, s.body >= 0);
    grid.Finish();
    std::vector<Engine::StepPair> pairs;
    grid.CollectPairs(filter, pairs);
    return pairs;
}

}  // namespace Vosk::Tests
