#pragma once
#include "features/Cards/CardForward.h"
#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// The events of IHUDUIService, kept once for the real service and its null object alike:
// both raise or ignore the same handlers, and neither declares them again.
class HUDUIServiceEvents {
public:
    virtual ~HUDUIServiceEvents() = default;

    virtual Engine::Event<Cards::Runtime::CardModel*>& OnCardClicked() { return _onCardClicked; }
    virtual Engine::Event<>& OnCardReleased() { return _onCardReleased; }

protected:
    Engine::Event<Cards::Runtime::CardModel*> _onCardClicked;
    Engine::Event<> _onCardReleased;
};

}  // namespace Vosk::Services::Runtime
