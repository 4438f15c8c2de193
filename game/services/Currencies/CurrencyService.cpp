/*
 * Changes the gold and diamond balances and tells subscribers about it. Adding and spending both
 * work out a clamped sum and pass it to SetGold or SetDiamonds, which write the record first and
 * then raise the changed event, so a handler that asks for the balance sees the new one. The cheat
 * commands take the same path as normal play.
 */
#include "services/Currencies/CurrencyService.h"

#include <cstdint>

#include "cheat-console/CheatCommandTable.h"
#include "core/Helpers/IntRangeHelper.h"
#include "vosk/engine/Log.h"

namespace Vosk::Services::Runtime {

using Core::Runtime::IntRangeHelper;

void CurrencyService::DeclareInjectedFields(Core::Runtime::InjectedFields& fields) {
    fields.Service("_unitService", _unitService).Value("_settings", _settings);
}

// Balances are read straight from this record, so it has to be loaded before Run announces them.
void CurrencyService::HandleDependenciesInjected() { _saveData = _saveData.Load(); }

void CurrencyService::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("addGold", this, &CurrencyService::AddGoldCheat);
    table.Add("setGold", this, &CurrencyService::SetGoldCheat);
    table.Add("addDiamonds", this, &CurrencyService::AddDiamondsCheat);
    table.Add("setDiamonds", this, &CurrencyService::SetDiamondsCheat);
}

// Without settings a victory is worth no diamonds.
int CurrencyService::DiamondsPerVictory() const { return _settings ? _settings->DiamondsPerVictory() : 0; }

// Views subscribed by now show the stored balances.
void CurrencyService::Run() {
    _onGoldChanged(Gold());
    _onDiamondsChanged(Diamonds());
}

// A typed cheat amount can push a balance past what an int holds; it stops at the limit
// instead of wrapping round to the other sign.
void CurrencyService::AddGold(int amount) { SetGold(IntRangeHelper::ClampedSum(Gold(), amount, "Gold")); }

void CurrencyService::SpendGold(int amount) {
    // Widened before the sign is flipped, because negating the lowest int would overflow.
    SetGold(IntRangeHelper::ClampedSum(Gold(), -static_cast<std::int64_t>(amount), "Gold"));
}

void CurrencyService::AddDiamonds(int amount) { SetDiamonds(IntRangeHelper::ClampedSum(Diamonds(), amount, "Diamonds")); }

// Bypasses SetDiamonds so that the balance updates without OnDiamondsEarned being raised.
void CurrencyService::AddDiamondsSubtly(int amount) {
    _saveData.SetDiamonds(IntRangeHelper::ClampedSum(Diamonds(), amount, "Diamonds"));
    _onDiamondsChanged(Diamonds());
}

void CurrencyService::SpendDiamonds(int amount) {
    SetDiamonds(IntRangeHelper::ClampedSum(Diamonds(), -static_cast<std::int64_t>(amount), "Diamonds"));
}

// Writes the record directly, so neither gold event is raised.
void CurrencyService::DeleteGoldProgress() { _saveData.SetGold(0); }

void CurrencyService::AddGoldCheat(int value) { AddGold(value); }

void CurrencyService::SetGoldCheat(int value) { SetGold(value); }

void CurrencyService::AddDiamondsCheat(int value) { AddDiamonds(value); }

void CurrencyService::SetDiamondsCheat(int value) { SetDiamonds(value); }

// Only a gain is "earned": spending, lowering and adding nothing just change the balance.
void CurrencyService::SetGold(int value) {
    // Read before the write, since Gold() returns the new value afterwards. Going from 100 to 130
    // raises changed with 130, then earned with 30; going from 100 to 80 raises only changed.
    const int old = Gold();
    _saveData.SetGold(value);
    _onGoldChanged(value);
    if (value > old) _onGoldEarned(IntRangeHelper::ClampedSum(value, -static_cast<std::int64_t>(old), "Gold earned"));
}

void CurrencyService::SetDiamonds(int value) {
    const int old = Diamonds();
    _saveData.SetDiamonds(value);
    _onDiamondsChanged(value);
    // The gain is clamped too, since rising from a large negative balance to a large positive one
    // can exceed an int.
    if (value > old) _onDiamondsEarned(IntRangeHelper::ClampedSum(value, -static_cast<std::int64_t>(old), "Diamonds earned"));
}

}  // namespace Vosk::Services::Runtime
