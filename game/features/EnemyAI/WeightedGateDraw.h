#pragma once
#include <cstddef>
#include <vector>

#include "features/Gates/GateType.h"

namespace Vosk::EnemyAI::Runtime {

// The weighted pick of the opponent's gate to move, apart from the random number so that its
// walk can be checked at exact values of r.
class WeightedGateDraw {
public:
    struct Entry {
        std::size_t index;  // in the opponent's gate list
        float weight;
    };

    // Multiply gates first, then the others, each part in list order, into `order` (a list the
    // caller keeps). The multiply gates share `multiplyGateWeight` equally and the others share the rest.
    static void Order(const std::vector<Gates::Runtime::GateType>& types, float multiplyGateWeight,
                      std::vector<Entry>& order);
    static float Total(const std::vector<Entry>& order);
    // The list index of the first entry at which r is within the running sum, else of the last.
    static std::size_t Pick(const std::vector<Entry>& order, float r);
};

}  // namespace Vosk::EnemyAI::Runtime
