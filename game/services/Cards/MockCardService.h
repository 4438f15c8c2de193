#pragma once
#include "services/Cards/ICardService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockCardService : public ICardService {
public:
    void HandleDependenciesInjected() override;
    void Tick(float deltaTime, float unscaledDeltaTime) override;
    const std::vector<Cards::Runtime::Card*>& All() const override;
    const std::vector<Cards::Runtime::Card*>& SelectedCards() const override;
    void SetSelectedCards(const std::vector<Cards::Runtime::Card*>& cards) override;
    void UnlockCard(Cards::Runtime::ICardable* cardable) override;
    float Flow() const override;
    void SetFlowValue(float value) override;
    void Run() override;
    void Init() override;
    std::vector<Cards::Runtime::CardModel*> RollCardModels(
        std::vector<Cards::Runtime::CardModel*>& currentRoll) override;
    Cards::Runtime::CardModel* RollCardModel(
        const std::vector<Cards::Runtime::CardModel*>& currentRoll) override;
    Cards::Runtime::CardModel* GetWeightedRandomCardModel(
        const std::vector<Cards::Runtime::CardModel*>& weightedModels,
        const std::vector<Cards::Runtime::CardModel*>& currentRoll) override;
    bool CanAffordCard(Cards::Runtime::CardModel* cardModel) override;
    void TemporarilyIncreaseFlowPerSecond(float flowPerSecondIncrease, float duration) override;

private:
    std::vector<Cards::Runtime::Card*> _all;
    std::vector<Cards::Runtime::Card*> _selectedCards;
};

}  // namespace Vosk::Services::Runtime
