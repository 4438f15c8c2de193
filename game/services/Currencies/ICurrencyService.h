/*
 * Declares the currency calls as pure virtuals and inherits the event storage, so callers can
 * subscribe through the interface and an implementation supplies only behaviour. A pure virtual
 * added here must also be overridden in MockCurrencyService, or that class turns abstract and can
 * no longer be created.
 */
#pragma once
#include "core/DependencyInjection/IVoskService.h"
#include "services/Currencies/CurrencyServiceEvents.h"

namespace Vosk::Services::Runtime {

// The gold and diamond balances, stored at every change.
class ICurrencyService : public Core::Runtime::IVoskService, public CurrencyServiceEvents {
public:
    virtual int Gold() const = 0;
    virtual int Diamonds() const = 0;
    virtual int DiamondsPerVictory() const = 0;
    virtual void Run() = 0;
    virtual void AddGold(int amount) = 0;
    virtual void SpendGold(int amount) = 0;
    virtual void AddDiamonds(int amount) = 0;
    virtual void AddDiamondsSubtly(int amount) = 0;
    virtual void SpendDiamonds(int amount) = 0;
    virtual void DeleteGoldProgress() = 0;
    virtual void AddGoldCheat(int value) = 0;
    virtual void SetGoldCheat(int value) = 0;
    virtual void AddDiamondsCheat(int value) = 0;
    virtual void SetDiamondsCheat(int value) = 0;
};

}  // namespace Vosk::Services::Runtime
