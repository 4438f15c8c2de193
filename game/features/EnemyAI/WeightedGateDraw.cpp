/*
 * Turns a list of gate types into weighted entries, then walks them with a number r to choose one
 * list index. Order fills the list that Total sums and Pick walks, so it runs first.
 */
#include "features/EnemyAI/WeightedGateDraw.h"

#include <algorithm>
#include <cassert>

namespace Vosk::EnemyAI::Runtime {

using Gates::Runtime::GateType;

void WeightedGateDraw::Order(const std::vector<GateType>& types, float multiplyGateWeight, std::vector<Entry>& order) {
    const auto multiplyCount = std::count(types.begin(), types.end(), GateType::MULTIPLY);
    const auto otherCount = static_cast<long>(types.size()) - multiplyCount;
    order.clear();
    for (std::size_t i = 0; i < types.size(); ++i) {
        // A division is reached only when a gate of its kind exists, so neither count is zero
        // there. Types MULTIPLY, SPEED, MULTIPLY with weight 0.6 give index 0 at 0.3, index 2 at
        // 0.3, then index 1 at 0.4; r = 0.5 picks index 2.
        if (types[i] == GateType::MULTIPLY) order.push_back({i, multiplyGateWeight / static_cast<float>(multiplyCount)});
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] != GateType::MULTIPLY) order.push_back({i, (1.0f - multiplyGateWeight) / static_cast<float>(otherCount)});
    }
}

// With only one kind present the weights do not add up to 1: two multiply gates at 0.6 total 0.6.
float WeightedGateDraw::Total(const std::vector<Entry>& order) {
    float total = 0.0f;
    for (const Entry& entry : order) total += entry.weight;
    return total;
}

std::size_t WeightedGateDraw::Pick(const std::vector<Entry>& order, float r) {
    assert(!order.empty());
    float sum = 0.0f;
    for (const Entry& entry : order) {
        sum += entry.weight;
        if (r <= sum) return entry.index;
    }
    return order.back().index;
}

}  // namespace Vosk::EnemyAI::Runtime
