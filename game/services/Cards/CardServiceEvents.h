#pragma once
#include "features/Cards/CardForward.h"
#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// The events of ICardService, kept once for the real service and its null object alike:
// both raise or ignore the same handlers, and neither declares them again.
class CardServiceEvents {
public:
    virtual ~CardServiceEvents() = default;

    virtual Engine::Event<>& OnSelectedCardsChanged() { return _onSelectedCardsChanged; }
    virtual Engine::Event<Cards::Runtime::Card*>& OnCardUnlocked() { return _onCardUnlocked; }
    virtual Engine::Event<Cards::Runtime::CardModel*>& OnNextCardChanged() { return _onNextCardChanged; }
    // Raised with the decrease whenever the setter lowers the flow.
    virtual Engine::Event<float>& OnFlowSpent() { return _onFlowSpent; }
    virtual Engine::Event<>& OnFlowReallySpent() { return _onFlowReallySpent; }
    // Raised with (current, max) after every set.
    virtual Engine::Event<float, float>& OnFlowChanged() { return _onFlowChanged; }

protected:
    Engine::Event<> _onSelectedCardsChanged;
    Engine::Event<Cards::Runtime::Card*> _onCardUnlocked;
    Engine::Event<Cards::Runtime::CardModel*> _onNextCardChanged;
    Engine::Event<float> _onFlowSpent;
    Engine::Event<> _onFlowReallySpent;
    Engine::Event<float, float> _onFlowChanged;
};

}  // namespace Vosk::Services::Runtime
