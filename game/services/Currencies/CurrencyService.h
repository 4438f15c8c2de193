#pragma once
#include <cstdint>

#include "cheat-console/ICheatCommandSource.h"
#include "services/Currencies/CurrencyServiceSaveData.h"
#include "services/Currencies/CurrencyServiceSettings.h"
#include "services/Currencies/ICurrencyService.h"
#include "services/Unit/IUnitService.h"

namespace Vosk::Services::Runtime {

// Gold and diamonds. The balances live only in the save record, so every change is
// stored the moment it happens; the service holds no rules about prices or rewards.
class CurrencyService : public ICurrencyService, public CheatConsole::Runtime::ICheatCommandSource {
public:
    void DeclareInjectedFields(Core::Runtime::InjectedFields& fields) override;
    void HandleDependenciesInjected() override;
    void RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) override;

    int Gold() const override { return _saveData.Gold(); }
    int Diamonds() const override { return _saveData.Diamonds(); }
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

private:
    void SetGold(int value);
    void SetDiamonds(int value);

    IUnitService* _unitService = nullptr;
    CurrencyServiceSettings* _settings = nullptr;

    CurrencyServiceSaveData _saveData;
};

}  // namespace Vosk::Services::Runtime
