#pragma once
#include <memory>
#include <vector>

#include "features/Cards/CardForward.h"
#include "features/UI/PickCardUIViewModel.h"

namespace Vosk::UI::Runtime {

// A whole hand: one slot model per rolled card, in the roll's order.
class PickCardsUIViewModel {
public:
    explicit PickCardsUIViewModel(const std::vector<Cards::Runtime::CardModel*>& cardModels);

    std::vector<std::shared_ptr<const PickCardUIViewModel>> Models;
};

}  // namespace Vosk::UI::Runtime
