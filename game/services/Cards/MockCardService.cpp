/*
 * Answers every card query with an empty or zero result and ignores every command, so code that
 * depends on ICardService can run without a collection, a deck or flow.
 */
#include "services/Cards/MockCardService.h"

namespace Vosk::Services::Runtime {

void MockCardService::HandleDependenciesInjected() {}

void MockCardService::Tick(float, float) {}

// Returns a member rather than a temporary, so the reference stays valid as long as this object
// lives.
const std::vector<Cards::Runtime::Card*>& MockCardService::All() const { return _all; }

const std::vector<Cards::Runtime::Card*>& MockCardService::SelectedCards() const {
    return _selectedCards;
}

void MockCardService::SetSelectedCards(const std::vector<Cards::Runtime::Card*>&) {}

void MockCardService::UnlockCard(Cards::Runtime::ICardable*) {}

float MockCardService::Flow() const { return 0.0f; }

void MockCardService::SetFlowValue(float) {}

void MockCardService::Run() {}

void MockCardService::Init() {}

std::vector<Cards::Runtime::CardModel*> MockCardService::RollCardModels(
    std::vector<Cards::Runtime::CardModel*>&) {
    // Empty rather than a full hand of nulls, and currentRoll is left untouched, so callers must
    // check the size before indexing.
    return {};
}

Cards::Runtime::CardModel* MockCardService::RollCardModel(
    const std::vector<Cards::Runtime::CardModel*>&) {
    return nullptr;
}

Cards::Runtime::CardModel* MockCardService::GetWeightedRandomCardModel(
    const std::vector<Cards::Runtime::CardModel*>&,
    const std::vector<Cards::Runtime::CardModel*>&) {
    return nullptr;
}

bool MockCardService::CanAffordCard(Cards::Runtime::CardModel*) { return false; }

void MockCardService::TemporarilyIncreaseFlowPerSecond(float, float) {}

}  // namespace Vosk::Services::Runtime
