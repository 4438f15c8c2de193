#pragma once
#include "core/DependencyInjection/IVoskService.h"
#include "features/Arenas/ArenaForward.h"
#include "services/Arenas/ArenaServiceEvents.h"

namespace Vosk::Services::Runtime {

// The player's progress through the arenas and the fight parameters of the current one.
class IArenaService : public Core::Runtime::IVoskService, public ArenaServiceEvents {
public:
    virtual Arenas::Runtime::Arena* CurrentArena() const = 0;
    virtual bool IsFirstFight() const = 0;
    virtual void Run() = 0;
};

}  // namespace Vosk::Services::Runtime
