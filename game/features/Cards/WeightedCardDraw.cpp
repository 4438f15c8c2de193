/*
 * Draws a card by weight: Weights fills a list parallel to the candidates, Total sums it to give
 * the range for r, and Pick walks both lists together.
 */
#include "features/Cards/WeightedCardDraw.h"

#include <algorithm>
#include <cassert>

namespace Vosk::Cards::Runtime {

void WeightedCardDraw::Weights(const std::vector<CardModel*>& candidates, const std::vector<CardModel*>& currentRoll,
                               float decreasePerDuplicate, std::vector<float>& weights) {
    weights.clear();
    for (CardModel* candidate : candidates) {
        const auto copies = std::count(currentRoll.begin(), currentRoll.end(), candidate);
        float weight = candidate->RollWeight();
        // A weight of 1.0 with two copies in hand and a decrease of 0.25 ends at 0.5.
        for (long i = 0; i < copies; ++i) weight -= decreasePerDuplicate;
        weights.push_back(weight);
    }
}

float WeightedCardDraw::Total(const std::vector<float>& weights) {
    float total = 0.0f;
    for (float weight : weights) total += weight;
    return total;
}

CardModel* WeightedCardDraw::Pick(const std::vector<CardModel*>& candidates, const std::vector<float>& weights,
                                  float r) {
    assert(candidates.size() == weights.size());
    if (candidates.empty()) return nullptr;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // With weights 1, 2, 1 and r = 2.5, r becomes 1.5, then -0.5, so the second card is
        // picked.
        r -= weights[i];
        if (r <= 0.0f) return candidates[i];
    }
    // Reached when r is larger than the sum of the weights.
    return candidates.back();
}

}  // namespace Vosk::Cards::Runtime
