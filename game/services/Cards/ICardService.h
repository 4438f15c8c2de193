#pragma once
#include <vector>

#include "core/DependencyInjection/ITickable.h"
#include "core/DependencyInjection/IVoskService.h"
#include "features/Cards/CardForward.h"
#include "services/Cards/CardServiceEvents.h"

namespace Vosk::Services::Runtime {

// The card collection, the deck, the in-fight hand draw and the player's flow.
class ICardService : public Core::Runtime::IVoskService, public Core::Runtime::ITickable, public CardServiceEvents {
public:
    virtual const std::vector<Cards::Runtime::Card*>& All() const = 0;
    // One entry per deck slot; an entry may be null.
    virtual const std::vector<Cards::Runtime::Card*>& SelectedCards() const = 0;
    virtual void SetSelectedCards(const std::vector<Cards::Runtime::Card*>& cards) = 0;
    virtual void UnlockCard(Cards::Runtime::ICardable* cardable) = 0;
    // The setter caps at the arena's maximum and raises the flow events; it is not named SetFlow
    // because that is the console command of the real service.
    virtual float Flow() const = 0;
    virtual void SetFlowValue(float value) = 0;
    virtual void Run() = 0;
    virtual void Init() = 0;
    // Each draw is also written into currentRoll, so later draws of the same call see it.
    virtual std::vector<Cards::Runtime::CardModel*> RollCardModels(
        std::vector<Cards::Runtime::CardModel*>& currentRoll) = 0;
    virtual Cards::Runtime::CardModel* RollCardModel(
        const std::vector<Cards::Runtime::CardModel*>& currentRoll) = 0;
    virtual Cards::Runtime::CardModel* GetWeightedRandomCardModel(
        const std::vector<Cards::Runtime::CardModel*>& weightedModels,
        const std::vector<Cards::Runtime::CardModel*>& currentRoll) = 0;
    virtual bool CanAffordCard(Cards::Runtime::CardModel* cardModel) = 0;
    virtual void TemporarilyIncreaseFlowPerSecond(float flowPerSecondIncrease, float duration) = 0;
};

}  // namespace Vosk::Services::Runtime
