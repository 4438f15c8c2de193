#pragma once
#include "features/Arenas/ArenaForward.h"
#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// The events of IArenaService, kept once for the real service and its null object alike:
// both raise or ignore the same handlers, and neither declares them again.
class ArenaServiceEvents {
public:
    virtual ~ArenaServiceEvents() = default;

    // Raised with (the arena just passed, the arena that is now current).
    virtual Engine::Event<Arenas::Runtime::Arena*, Arenas::Runtime::Arena*>& OnArenaUnlocked() { return _onArenaUnlocked; }

protected:
    Engine::Event<Arenas::Runtime::Arena*, Arenas::Runtime::Arena*> _onArenaUnlocked;
};

}  // namespace Vosk::Services::Runtime
