#include "services/Currencies/CurrencyService.h"

#include <cstdint>
#include <limits>
#include <string>

#include "cheat-console/CheatCommandTable.h"
#include "vosk/engine/Log.h"

namespace Vosk::Services::Runtime {

void CurrencyService::DeclareInjectedFields(Core::Runtime::InjectedFields& fields) {
    fields.Service("_unitService", _unitService).Value("_settings", _settings);
}

void CurrencyService::HandleDependenciesInjected() { _saveData = _saveData.Load(); }

void CurrencyService::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("addGold", this, &CurrencyService::AddGoldCheat);
    table.Add("setGold", this, &CurrencyService::SetGoldCheat);
    table.Add("addDiamonds", this, &CurrencyService::AddDiamondsCheat);
    table.Add("setDiamonds", this, &CurrencyService::SetDiamondsCheat);
}

int CurrencyService::DiamondsPerVictory() const { return _settings ? _settings->DiamondsPerVictory() : 0; }

// Views subscribed by now show the stored balances.
void CurrencyService::Run() {
    _onGoldChanged(Gold());
    _onDiamondsChanged(Diamonds());
}

void CurrencyService::AddGold(int amount) { SetGold(Sum(Gold(), amount, "Gold")); }

void CurrencyService::SpendGold(int amount) { SetGold(Sum(Gold(), -static_cast<std::int64_t>(amount), "Gold")); }

void CurrencyService::AddDiamonds(int amount) { SetDiamonds(Sum(Diamonds(), amount, "Diamonds")); }

void CurrencyService::AddDiamondsSubtly(int amount) {
    _saveData.SetDiamonds(Sum(Diamonds(), amount, "Diamonds"));
    _onDiamondsChanged(Diamonds());
}

void CurrencyService::SpendDiamonds(int amount) {
    SetDiamonds(Sum(Diamonds(), -static_cast<std::int64_t>(amount), "Diamonds"));
}

void CurrencyService::DeleteGoldProgress() { _saveData.SetGold(0); }

void CurrencyService::AddGoldCheat(int value) { AddGold(value); }

void CurrencyService::SetGoldCheat(int value) { SetGold(value); }

void CurrencyService::AddDiamondsCheat(int value) { AddDiamonds(value); }

void CurrencyService::SetDiamondsCheat(int value) { SetDiamonds(value); }

// Only a gain is "earned": spending, lowering and adding nothing just change the balance.
void CurrencyService::SetGold(int value) {
    const int old = Gold();
    _saveData.SetGold(value);
    _onGoldChanged(value);
    if (value > old) _onGoldEarned(Sum(value, -static_cast<std::int64_t>(old), "Gold earned"));
}

void CurrencyService::SetDiamonds(int value) {
    const int old = Diamonds();
    _saveData.SetDiamonds(value);
    _onDiamondsChanged(value);
    if (value > old) _onDiamondsEarned(Sum(value, -static_cast<std::int64_t>(old), "Diamonds earned"));
}

// A typed cheat amount can push a balance past what an int holds; it stops at the limit
// instead of wrapping round to the other sign.
int CurrencyService::Sum(int balance, std::int64_t amount, const char* what) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    const std::int64_t sum = balance + amount;
    if (sum >= lowest && sum <= highest) return static_cast<int>(sum);
    const std::int64_t limit = sum < lowest ? lowest : highest;
    Engine::Log::Warning(std::string(what) + " would leave the int range; kept at " + std::to_string(limit));
    return static_cast<int>(limit);
}

}  // namespace Vosk::Services::Runtime
