#pragma once
#include <functional>

#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// The events and callback properties of ICurrencyService, kept once for the real service and
// its null object alike: both hold the same handlers, and neither declares them again.
class CurrencyServiceEvents {
public:
    virtual ~CurrencyServiceEvents() = default;

    virtual std::function<int()>& GetNumberOfEconomyBuildings() { return _getNumberOfEconomyBuildings; }
    // Raised with the new balance.
    virtual Engine::Event<int>& OnGoldChanged() { return _onGoldChanged; }
    // Raised with the amount gained.
    virtual Engine::Event<int>& OnGoldEarned() { return _onGoldEarned; }
    // Raised with the new balance.
    virtual Engine::Event<int>& OnDiamondsChanged() { return _onDiamondsChanged; }
    // Raised with the amount gained.
    virtual Engine::Event<int>& OnDiamondsEarned() { return _onDiamondsEarned; }

protected:
    std::function<int()> _getNumberOfEconomyBuildings;
    Engine::Event<int> _onGoldChanged;
    Engine::Event<int> _onGoldEarned;
    Engine::Event<int> _onDiamondsChanged;
    Engine::Event<int> _onDiamondsEarned;
};

}  // namespace Vosk::Services::Runtime
