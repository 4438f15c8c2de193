/*
 * Builds a slot model for each card in turn, null cards included, so indices in Models match the
 * roll.
 */
#include "features/UI/PickCardsUIViewModel.h"

namespace Vosk::UI::Runtime {

PickCardsUIViewModel::PickCardsUIViewModel(const std::vector<Cards::Runtime::CardModel*>& cardModels) {
    for (Cards::Runtime::CardModel* model : cardModels) Models.push_back(PickCardUIViewModel::Create(model));
}

}  // namespace Vosk::UI::Runtime
