#pragma once
#include "core/DependencyInjection/ITickable.h"
#include "core/DependencyInjection/IVoskService.h"
#include "features/Gates/GateForward.h"

namespace Vosk::Services::Runtime {

// The computer opponent: its own flow, gates, magic and reactions to the wall.
class IEnemyAiService : public Core::Runtime::IVoskService, public Core::Runtime::ITickable {
public:
    // The setter caps at the arena's enemy maximum. Named like the card service's setter because
    // a mana surge writes to whichever side cast it.
    virtual float Flow() const = 0;
    virtual void SetFlowValue(float value) = 0;
    virtual float FlowRegenerationSpeedMultiplier() const = 0;
    virtual void SetFlowRegenerationSpeedMultiplier(float value) = 0;
    virtual void HandleMapLoaded(Gates::Runtime::GridView* gridView) = 0;
    virtual void HandleTutorialStarted() = 0;
    virtual void HandleTutorialStepCompleted(int step) = 0;
};

}  // namespace Vosk::Services::Runtime
