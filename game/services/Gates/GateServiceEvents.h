#pragma once
#include "features/Gates/GateForward.h"
#include "features/Unit/UnitForward.h"
#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// The events of IGateService, kept once for the real service and its null object alike:
// both raise or ignore the same handlers, and neither declares them again.
class GateServiceEvents {
public:
    virtual ~GateServiceEvents() = default;

    virtual Engine::Event<Gates::Runtime::Gate*>& OnGateSpawned() { return _onGateSpawned; }
    virtual Engine::Event<Units::Runtime::Unit*>& OnGateUnitHeal() { return _onGateUnitHeal; }
    virtual Engine::Event<Units::Runtime::Unit*>& OnUnitRankUp() { return _onUnitRankUp; }
    virtual Engine::Event<Gates::Runtime::Gate*>& OnGateDestroyed() { return _onGateDestroyed; }
    virtual Engine::Event<>& OnFailedToSpawnPlayerGate() { return _onFailedToSpawnPlayerGate; }
    virtual Engine::Event<Units::Runtime::Unit*, Gates::Runtime::Gate*>& OnUnitEnteredGate() { return _onUnitEnteredGate; }
    virtual Engine::Event<>& OnGateReleased() { return _onGateReleased; }
    virtual Engine::Event<>& OnGateClicked() { return _onGateClicked; }

protected:
    Engine::Event<Gates::Runtime::Gate*> _onGateSpawned;
    Engine::Event<Units::Runtime::Unit*> _onGateUnitHeal;
    Engine::Event<Units::Runtime::Unit*> _onUnitRankUp;
    Engine::Event<Gates::Runtime::Gate*> _onGateDestroyed;
    Engine::Event<> _onFailedToSpawnPlayerGate;
    Engine::Event<Units::Runtime::Unit*, Gates::Runtime::Gate*> _onUnitEnteredGate;
    Engine::Event<> _onGateReleased;
    Engine::Event<> _onGateClicked;
};

}  // namespace Vosk::Services::Runtime
