/*
 * Each accessor hands out a mutable reference to the event member behind it, so subscribers and
 * whoever raises the event meet on the same object. Derived classes can also reach the protected
 * members directly, which bypasses any override of the accessor. The events are held by value and
 * end with the service, so a reference taken from an accessor must not outlive it.
 */
#pragma once
#include "features/Map/MapForward.h"
#include "features/Unit/FightEndedParams.h"
#include "features/Unit/UnitForward.h"
#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// The events of IUnitService, kept once for the real service and its null object alike:
// both raise or ignore the same handlers, and neither declares them again.
class UnitServiceEvents {
public:
    // Virtual so that deleting an implementation through this base also runs the derived
    // destructor.
    virtual ~UnitServiceEvents() = default;

    virtual Engine::Event<Units::Runtime::Unit*>& OnYourUnitSpawned() { return _onYourUnitSpawned; }
    virtual Engine::Event<Units::Runtime::Unit*>& OnEnemyUnitSpawned() { return _onEnemyUnitSpawned; }
    // Raised with the wall and its normalized score.
    virtual Engine::Event<Maps::Runtime::WallView*, float>& OnWallMoved() { return _onWallMoved; }
    // Unit objects can be reused for later units, which is why UnitService pairs a kept pointer
    // with a generation; a handler that stores this pointer beyond the event needs the same care.
    virtual Engine::Event<Units::Runtime::Unit*>& OnYourUnitDied() { return _onYourUnitDied; }
    virtual Engine::Event<Units::Runtime::Unit*>& OnEnemyUnitDied() { return _onEnemyUnitDied; }
    virtual Engine::Event<Units::Runtime::Unit*>& OnUnitMultiplied() { return _onUnitMultiplied; }
    virtual Engine::Event<Units::Runtime::Unit*>& OnUnitSpedUp() { return _onUnitSpedUp; }
    virtual Engine::Event<Units::Runtime::Unit*>& OnUnitHealedUp() { return _onUnitHealedUp; }
    virtual Engine::Event<Units::Runtime::Unit*>& OnSniperShoot() { return _onSniperShoot; }
    virtual Engine::Event<Maps::Runtime::WallView*>& OnBombExplode() { return _onBombExplode; }
    // Carries the result record itself, not a pointer to it, so its header is included in full
    // here.
    virtual Engine::Event<Units::Runtime::FightEndedParams>& OnFightEnded() { return _onFightEnded; }
    // Both cannon shots pass the spawner's view, while OnUnitSpawnerOverclock passes the spawner
    // itself, so a handler for one does not fit the other.
    virtual Engine::Event<Units::Runtime::UnitSpawnerView*>& OnYourCannonShoot() { return _onYourCannonShoot; }
    virtual Engine::Event<Units::Runtime::UnitSpawnerView*>& OnEnemyCannonShoot() { return _onEnemyCannonShoot; }
    virtual Engine::Event<Units::Runtime::UnitSpawner*>& OnUnitSpawnerOverclock() { return _onUnitSpawnerOverclock; }

protected:
    Engine::Event<Units::Runtime::Unit*> _onYourUnitSpawned;
    Engine::Event<Units::Runtime::Unit*> _onEnemyUnitSpawned;
    Engine::Event<Maps::Runtime::WallView*, float> _onWallMoved;
    Engine::Event<Units::Runtime::Unit*> _onYourUnitDied;
    Engine::Event<Units::Runtime::Unit*> _onEnemyUnitDied;
    Engine::Event<Units::Runtime::Unit*> _onUnitMultiplied;
    Engine::Event<Units::Runtime::Unit*> _onUnitSpedUp;
    Engine::Event<Units::Runtime::Unit*> _onUnitHealedUp;
    Engine::Event<Units::Runtime::Unit*> _onSniperShoot;
    Engine::Event<Maps::Runtime::WallView*> _onBombExplode;
    Engine::Event<Units::Runtime::FightEndedParams> _onFightEnded;
    Engine::Event<Units::Runtime::UnitSpawnerView*> _onYourCannonShoot;
    Engine::Event<Units::Runtime::UnitSpawnerView*> _onEnemyCannonShoot;
    Engine::Event<Units::Runtime::UnitSpawner*> _onUnitSpawnerOverclock;
};

}  // namespace Vosk::Services::Runtime
