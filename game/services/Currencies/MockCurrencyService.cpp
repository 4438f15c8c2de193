/*
 * Implements the currency interface with empty bodies and zero answers, so callers can use it
 * without a special case. Nothing is remembered between calls: after AddGold(50), Gold() still
 * returns 0. Parameters are left unnamed because no body reads them.
 */
#include "services/Currencies/MockCurrencyService.h"

namespace Vosk::Services::Runtime {

void MockCurrencyService::HandleDependenciesInjected() {}

int MockCurrencyService::Gold() const { return 0; }

int MockCurrencyService::Diamonds() const { return 0; }

int MockCurrencyService::DiamondsPerVictory() const { return 0; }

void MockCurrencyService::Run() {}

void MockCurrencyService::AddGold(int) {}

void MockCurrencyService::SpendGold(int) {}

void MockCurrencyService::AddDiamonds(int) {}

void MockCurrencyService::AddDiamondsSubtly(int) {}

void MockCurrencyService::SpendDiamonds(int) {}

void MockCurrencyService::DeleteGoldProgress() {}

void MockCurrencyService::AddGoldCheat(int) {}

void MockCurrencyService::SetGoldCheat(int) {}

void MockCurrencyService::AddDiamondsCheat(int) {}

void MockCurrencyService::SetDiamondsCheat(int) {}

}  // namespace Vosk::Services::Runtime
