#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "features/Unit/PushingClusterSearch.h"

namespace Vosk::Maps::Runtime {
class WallView;
}

namespace Vosk::Units::Runtime {

class Unit;
class UnitModel;
class UnitSettings;
class UnitSpawner;
class UnitView;

// The lane during a fight: every unit on it, both cannons and the wall. Each tick
// fires the cannons, walks the units, finds the cluster that presses the wall and
// turns its push into wall movement. It knows no service: what it sees happen, it
// reports through the callbacks it was given.
class Battlefield {
public:
    // Reach of the wall for units that press on it, and for units it carries along.
    static constexpr float WALL_CONTACT_SQR_DISTANCE = 0.5f;
    static constexpr float WALL_FOLLOW_SQR_DISTANCE = 1.0f;
    // Pushing costs this much health per second.
    static constexpr float PUSH_DAMAGE_PER_SECOND = 1.0f;
    // A unit this far past the wall has run around it and is removed.
    static constexpr float RUN_PAST_WALL_DISTANCE = 1.0f;
    // More than any unit's health: the run-past death is a death like any other.
    static constexpr float RUN_PAST_WALL_DAMAGE = 1000.0f;

    struct Callbacks {
        std::function<void(Unit*)> unitSpawned;
        std::function<void(Unit*)> unitMultiplied;
        // Called once the unit is off the field list and before it leaves its
        // side's list, or, inside a death batch, while it is still on both.
        std::function<void(Unit*)> unitDied;
        // Whether a position lies in the gate grid of the player's side or of the opponent's.
        std::function<bool(glm::vec3 position, bool isPlayerGrid)> isPositionInGridArea;
    };

    // Deaths while a batch is open leave the field lists together when the
    // outermost batch closes, so a blast over a crowd costs the crowd once
    // rather than once per victim; until then the dead stay listed without a
    // view. A spawn inside a batch takes them off first.
    class DeathBatch {
    public:
        explicit DeathBatch(Battlefield& field) : _field(field) { ++_field._batchDepth; }
        ~DeathBatch() {
            if (--_field._batchDepth == 0) _field.TakeOffTheDead();
        }
        DeathBatch(const DeathBatch&) = delete;
        DeathBatch& operator=(const DeathBatch&) = delete;

    private:
        Battlefield& _field;
    };

    explicit Battlefield(Callbacks callbacks);
    ~Battlefield();

    // The longest step a unit may take in one tick.
    void SetMaxPerFramePositionDelta(float value) { _maxPerFramePositionDelta = value; }
    // Fills both pools with units of several tiers of both sides and takes them off
    // the field again, so that the first fight makes few new ones; afterwards the
    // lists hold a crowded fight without growing.
    void WarmPools(const UnitSettings& tiers, int poolSize, int grandeFrequency);

    void SetCannons(std::unique_ptr<UnitSpawner> player, std::unique_ptr<UnitSpawner> enemy);
    void SetWall(Maps::Runtime::WallView* wall) { _wallView = wall; }
    // Destroys every unit and lets go of the cannons and the wall.
    void Clear();

    // Far more than any cannon, gate or card puts on a lane; past it new units
    // would only exhaust memory, so spawns and copies stop there.
    static constexpr std::size_t MAX_UNITS_ON_FIELD = 10000;
    std::size_t Room() const { return _all.size() < MAX_UNITS_ON_FIELD ? MAX_UNITS_ON_FIELD - _all.size() : 0; }

    // A unit of `model` on the field at `position`, reported as spawned;
    // nothing when the field is full.
    Unit* SpawnUnit(UnitModel* model, glm::vec3 position);
    // A copy of `original` on the field at `position`, reported as multiplied,
    // unless the field is full.
    void MakeCopy(Unit* original, glm::vec3 position);
    void HandleUnitDied(Unit* unit);
    // The wall carries the front units of the side it moved towards.
    void HandleWallMoved(glm::vec3 delta);

    void Tick(float deltaTime);

    void SetSpawnersActivated(bool value) { _spawnersActivated = value; }
    void SetSpawnersMoving(bool value) { _spawnersMoving = value; }
    bool SpawnersActivated() const { return _spawnersActivated; }
    bool SpawnersMoving() const { return _spawnersMoving; }

    const std::vector<Unit*>& All() const { return _all; }
    const std::vector<Unit*>& PlayerUnits() const { return _playerUnits; }
    const std::vector<Unit*>& EnemyUnits() const { return _enemyUnits; }
    std::vector<Unit*>& SideList(bool enemies) { return enemies ? _enemyUnits : _playerUnits; }
    UnitSpawner* PlayerUnitSpawner() const { return _playerUnitSpawner.get(); }
    UnitSpawner* EnemyUnitSpawner() const { return _enemyUnitSpawner.get(); }
    Maps::Runtime::WallView* Wall() const { return _wallView; }
    // The units of the last tick's pushing cluster, in the order they were found.
    const std::vector<Unit*>& PushingCluster() const { return _cluster; }

private:
    void AddToField(Unit* unit);
    void TakeOffTheDead();
    void Reserve(std::size_t capacity);
    void TickSpawners(float deltaTime);
    void MoveUnits(float deltaTime);
    void MoveUnit(Unit& unit, std::size_t index, float deltaTime, float wallZ);
    static void KillRunnerPastTheWall(Unit& unit);
    void FindPushingCluster();
    void ReadUnits();
    void PushWall(float deltaTime);
    void ApplyAnimations();

    Callbacks _callbacks;
    float _maxPerFramePositionDelta = 0.0f;

    std::vector<Unit*> _all;
    std::vector<Unit*> _playerUnits;
    std::vector<Unit*> _enemyUnits;
    std::unique_ptr<UnitSpawner> _playerUnitSpawner;
    std::unique_ptr<UnitSpawner> _enemyUnitSpawner;
    Maps::Runtime::WallView* _wallView = nullptr;
    bool _spawnersActivated = true;
    bool _spawnersMoving = true;

    // Reused every tick so that a fight frame allocates nothing.
    PushingClusterSearch _clusterSearch;
    // One row per unit in field order, written as the units move: where each
    // stands, whether it takes part (alive with a view) and its view. The rest
    // of the tick reads the rows instead of each unit's scattered objects for
    // as long as no unit joined or left the field since they were written.
    std::vector<glm::vec3> _positions;
    std::vector<std::uint8_t> _eligible;
    std::vector<UnitView*> _views;
    std::uint64_t _arrivals = 0;
    std::uint64_t _departures = 0;
    std::uint64_t _rowsArrivals = 0;
    std::uint64_t _rowsDepartures = 0;
    std::vector<int> _contacts;
    std::vector<int> _clusterIndices;
    std::vector<Unit*> _cluster;

    int _batchDepth = 0;
    std::vector<Unit*> _dead;
    std::size_t _deadEnemies = 0;
};

}  // namespace Vosk::Units::Runtime
