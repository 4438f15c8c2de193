#pragma once
#include "services/Currencies/ICurrencyService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockCurrencyService : public ICurrencyService {
public:
    void HandleDependenciesInjected() override;
    int Gold() const override;
    int Diamonds() const override;
    int DiamondsPerVictory() const override;
    void Run() override;
    void AddGold(int amount) override;
    void SpendGold(int amount) override;
    void AddDiamonds(int amount) override;
    void AddDiamondsSubtly(int amount) override;
    void SpendDiamonds(int amount) override;
    void DeleteGoldProgress() override;
    void AddGoldCheat(int value) override;
    void SetGoldCheat(int value) override;
    void AddDiamondsCheat(int value) override;
    void SetDiamondsCheat(int value) override;
};

}  // namespace Vosk::Services::Runtime
