#pragma once
#include <vector>

#include "features/Cards/CardModel.h"

namespace Vosk::Cards::Runtime {

// The weighted hand draw, apart from the random number so that its walk can be checked
// at exact values of r.
class WeightedCardDraw {
public:
    // Each candidate's roll weight, lowered once for every copy of it already in the hand,
    // into `weights` (a list the caller keeps, so a draw allocates nothing once it has grown).
    // Weights may end at zero or below; they are used as they are.
    static void Weights(const std::vector<CardModel*>& candidates, const std::vector<CardModel*>& currentRoll,
                        float decreasePerDuplicate, std::vector<float>& weights);
    static float Total(const std::vector<float>& weights);
    // The first candidate after whose weight r is used up (r <= 0), else the last one.
    // Nothing when there are no candidates.
    static CardModel* Pick(const std::vector<CardModel*>& candidates, const std::vector<float>& weights, float r);
};

}  // namespace Vosk::Cards::Runtime
