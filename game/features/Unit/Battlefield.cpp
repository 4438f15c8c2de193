#include "features/Unit/Battlefield.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtx/norm.hpp>

#include "features/Map/WallView.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitModel.h"
#include "features/Unit/UnitSettings.h"
#include "features/Unit/UnitSpawner.h"
#include "features/Unit/UnitView.h"
#include "vosk/engine/Collider.h"
#include "vosk/engine/GameObject.h"

namespace Vosk::Units::Runtime {

namespace {

// Shorter steps have no direction (as a normalized vector of that length is zero).
constexpr float MIN_STEP_LENGTH = 0.00001f;

}  // namespace

Battlefield::Battlefield(Callbacks callbacks) : _callbacks(std::move(callbacks)) {}
Battlefield::~Battlefield() = default;

void Battlefield::WarmPools(const UnitSettings& tiers, int poolSize, int grandeFrequency) {
    const glm::vec3 origin(0.0f);
    for (int i = 0; i < poolSize; ++i) {
        const auto index = static_cast<std::size_t>(i % grandeFrequency == 0 ? UnitSettings::GRANDE_SHOT_TIER : 0);
        SpawnUnit(tiers.Tiers()[index], origin);
        SpawnUnit(tiers.EnemyTiers()[index], origin);
    }
    for (int i = static_cast<int>(_all.size()) - 1; i >= 0; --i) {
        Unit* unit = _all[static_cast<std::size_t>(i)];
        if (i % 2 == 0) unit->TierUp();
        if (i % 3 == 0) unit->TierUp();
        unit->Destroy();
        unit->OnField = false;
    }
    _all.clear();
    _playerUnits.clear();
    _enemyUnits.clear();
    Reserve(static_cast<std::size_t>(2 * poolSize));
}

void Battlefield::Reserve(std::size_t capacity) {
    for (auto* list : {&_all, &_playerUnits, &_enemyUnits, &_cluster, &_dead}) list->reserve(capacity);
    _positions.reserve(capacity);
    _eligible.reserve(capacity);
    _views.reserve(capacity);
    _contacts.reserve(capacity);
    _clusterIndices.reserve(capacity);
    _clusterSearch.Reserve(capacity);
}

void Battlefield::SetCannons(std::unique_ptr<UnitSpawner> player, std::unique_ptr<UnitSpawner> enemy) {
    _playerUnitSpawner = std::move(player);
    _enemyUnitSpawner = std::move(enemy);
}

void Battlefield::Clear() {
    _wallView = nullptr;
    _playerUnitSpawner.reset();
    _enemyUnitSpawner.reset();
    for (Unit* unit : _all) {
        unit->Destroy();
        unit->OnField = false;
    }
    _all.clear();
    _playerUnits.clear();
    _enemyUnits.clear();
    _cluster.clear();
    for (Unit* unit : _dead) unit->LeavingField = false;
    _dead.clear();
    _deadEnemies = 0;
}

// ---- Spawning and death ---------------------------------------------------

Unit* Battlefield::SpawnUnit(UnitModel* model, glm::vec3 position) {
    if (Room() == 0) return nullptr;
    static const std::vector<Gates::Runtime::Gate*> noGates;
    Unit* unit = Unit::Create(model, position, noGates);
    AddToField(unit);
    _callbacks.unitSpawned(unit);
    return unit;
}

void Battlefield::AddToField(Unit* unit) {
    // The new unit may be a dead one back from the pool: it must not be listed twice.
    TakeOffTheDead();
    ++_arrivals;
    unit->OnField = true;
    _all.push_back(unit);
    SideList(unit->IsEnemy()).push_back(unit);
}

void Battlefield::MakeCopy(Unit* original, glm::vec3 position) {
    if (Room() == 0) return;
    Unit* copy = Unit::Create(original, position);
    AddToField(copy);
    _callbacks.unitMultiplied(copy);
}

void Battlefield::HandleUnitDied(Unit* unit) {
    ++_departures;
    if (_batchDepth > 0) {
        if (unit->OnField && !unit->LeavingField) {
            unit->LeavingField = true;
            _dead.push_back(unit);
            _deadEnemies += unit->IsEnemy() ? 1 : 0;
        }
        _callbacks.unitDied(unit);
        return;
    }
    unit->OnField = false;
    std::erase(_all, unit);
    _callbacks.unitDied(unit);
    std::erase(SideList(unit->IsEnemy()), unit);
}

namespace {

// Every listed unit leaving is counted, not looked for: a list the dead fill
// entirely is emptied without reading its units again.
void TakeOff(std::vector<Unit*>& list, std::size_t leaving) {
    if (leaving == list.size()) {
        list.clear();
        return;
    }
    std::erase_if(list, [](const Unit* unit) { return unit->LeavingField; });
}

}  // namespace

// One pass over each list that keeps some of its units, keeping the order of the living.
void Battlefield::TakeOffTheDead() {
    if (_dead.empty()) return;
    TakeOff(_all, _dead.size());
    TakeOff(_enemyUnits, _deadEnemies);
    TakeOff(_playerUnits, _dead.size() - _deadEnemies);
    for (Unit* unit : _dead) {
        unit->LeavingField = false;
        unit->OnField = false;
    }
    _dead.clear();
    _deadEnemies = 0;
}

// ---- The tick ---------------------------------------------------------------

void Battlefield::Tick(float deltaTime) {
    const DeathBatch batch(*this);
    TickSpawners(deltaTime);
    MoveUnits(deltaTime);
    if (_wallView) {
        FindPushingCluster();
        PushWall(deltaTime);
    }
    ApplyAnimations();
}

// Every unit is shown running and then, if it pushes, pushing in the same tick;
// the animators hear only how the tick left them. A unit that died since the
// rows were written has its view back in the pool, where it ignores this.
void Battlefield::ApplyAnimations() {
    if (_arrivals == _rowsArrivals) {
        for (UnitView* view : _views) {
            if (view) view->ApplyAnimation();
        }
        return;
    }
    for (Unit* unit : _all) {
        if (UnitView* view = unit->View()) view->ApplyAnimation();
    }
}

void Battlefield::TickSpawners(float deltaTime) {
    if (!_spawnersActivated) return;
    if (_playerUnitSpawner) {
        _playerUnitSpawner->Tick(deltaTime, _spawnersMoving);
        _playerUnitSpawner->UpdateGrandeUnitSpawnTime();
    }
    if (_enemyUnitSpawner) _enemyUnitSpawner->Tick(deltaTime, _spawnersMoving);
}

// From the last unit to the first, so a unit that dies on the way drops out of
// the list without disturbing the walk.
void Battlefield::MoveUnits(float deltaTime) {
    const float wallZ = _wallView ? _wallView->transform().Position().z : 0.0f;
    const std::size_t count = _all.size();
    _positions.resize(count);
    _eligible.assign(count, 0);
    _views.assign(count, nullptr);
    _rowsArrivals = _arrivals;
    _rowsDepartures = _departures;
    for (int i = static_cast<int>(count) - 1; i >= 0; --i) {
        const auto index = static_cast<std::size_t>(i);
        if (index >= _all.size()) continue;
        Unit& unit = *_all[index];
        if (unit.IsAlive()) {
            MoveUnit(unit, index, deltaTime, wallZ);
        } else {
            _views[index] = unit.View();
        }
    }
}

void Battlefield::MoveUnit(Unit& unit, std::size_t index, float deltaTime, float wallZ) {
    UnitView* view = unit.View();
    if (!view) {
        if (unit.StunTime > 0.0f) unit.StunTime -= deltaTime;
        return;
    }
    // Through the object, whose transform is at hand without a call.
    Engine::Transform& transform = view->gameObject().transform();
    glm::vec3 position = transform.Position();
    if (unit.StunTime > 0.0f) {
        unit.StunTime -= deltaTime;
    } else {
        glm::vec3 step = unit.MoveDirection * unit.MovementSpeed * deltaTime;
        const float limit = _maxPerFramePositionDelta;
        // The squared length is compared with the limit, and a long step is cut to the limit's length.
        if (glm::length2(step) > limit) {
            const float length = glm::length(step);
            step = length > MIN_STEP_LENGTH ? step / length * limit : glm::vec3(0.0f);
        }
        position += step;
        transform.SetPosition(position);
    }
    if (unit.LeftGrid) {
        const bool ranPast = unit.IsEnemy() ? position.z < wallZ - RUN_PAST_WALL_DISTANCE
                                            : position.z > wallZ + RUN_PAST_WALL_DISTANCE;
        if (ranPast && _wallView) {
            KillRunnerPastTheWall(unit);
            return;
        }
    } else if (!_callbacks.isPositionInGridArea(position, !unit.IsEnemy())) {
        unit.LeftGrid = true;
    }
    view->SetRunningAnimation(true);
    view->SetPushingAnimation(false);
    // Read back rather than kept: the transform stores it relative to the units' container.
    _positions[index] = transform.Position();
    _eligible[index] = 1;
    _views[index] = view;
}

// A unit that got round the wall would walk on to the other cannon unopposed.
// It dies as a unit worn out by pushing does, through its own health, so the
// died callback, the death's effect and sound and the field lists all follow.
void Battlefield::KillRunnerPastTheWall(Unit& unit) { unit.TakeDamage(RUN_PAST_WALL_DAMAGE); }

// Contact units in field order, then every unit chained to them, from the
// rows the move wrote; the wall's shape is read once for all units.
void Battlefield::FindPushingCluster() {
    if (_arrivals != _rowsArrivals || _departures != _rowsDepartures) ReadUnits();
    const Engine::ColliderShape wall = _wallView->Collider()->WorldShape();
    const std::size_t count = _all.size();
    _contacts.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_eligible[i]) continue;
        const glm::vec3 position = _positions[i];
        // Most of a crowd stands far behind the wall.
        if (wall.SurelyAtLeast(position, std::nextafter(WALL_CONTACT_SQR_DISTANCE, 1.0f))) continue;
        if (glm::distance2(position, wall.ClosestPoint(position)) <= WALL_CONTACT_SQR_DISTANCE) {
            _contacts.push_back(static_cast<int>(i));
        }
    }
    _clusterSearch.Find(_positions, _eligible, _contacts, _clusterIndices);
    // Pushing can kill, which shifts the field list; the cluster keeps the units themselves.
    _cluster.clear();
    for (int index : _clusterIndices) _cluster.push_back(_all[static_cast<std::size_t>(index)]);
}

// The rows again, from the units themselves, after the field changed under them.
void Battlefield::ReadUnits() {
    const std::size_t count = _all.size();
    _positions.resize(count);
    _eligible.assign(count, 0);
    _views.assign(count, nullptr);
    for (std::size_t i = 0; i < count; ++i) {
        Unit& unit = *_all[i];
        UnitView* view = unit.View();
        _views[i] = view;
        if (!unit.IsAlive() || !view) continue;
        _eligible[i] = 1;
        _positions[i] = view->gameObject().transform().Position();
    }
    _rowsArrivals = _arrivals;
    _rowsDepartures = _departures;
}

void Battlefield::PushWall(float deltaTime) {
    float playerTotal = 0.0f;
    float enemyTotal = 0.0f;
    for (Unit* unit : _cluster) {
        UnitView* view = unit->View();
        if (!unit->IsAlive() || !view) continue;
        view->SetRunningAnimation(false);
        view->SetPushingAnimation(true);
        unit->TakeDamage(deltaTime * PUSH_DAMAGE_PER_SECOND);
        if (!unit->IsAlive() || !unit->View()) continue;
        (unit->IsEnemy() ? enemyTotal : playerTotal) += unit->PushPower;
    }
    _wallView->Push(playerTotal - enemyTotal);
}

// The wall's shape is read once for all units: it does not move while they follow.
// A wall that did not move (a paused frame, a wall held still) carries no one.
void Battlefield::HandleWallMoved(glm::vec3 delta) {
    if (delta == glm::vec3(0.0f)) return;
    const bool towardsPlayer = delta.z < 0.0f;
    const Engine::ColliderShape wall = _wallView->Collider()->WorldShape();
    for (Unit* unit : SideList(!towardsPlayer)) {
        UnitView* view = unit->View();
        if (!view) continue;
        Engine::Transform& transform = view->gameObject().transform();
        const glm::vec3 position = transform.Position();
        if (wall.SurelyAtLeast(position, WALL_FOLLOW_SQR_DISTANCE)) continue;
        if (glm::distance2(position, wall.ClosestPoint(position)) < WALL_FOLLOW_SQR_DISTANCE) {
            transform.SetPosition(position + delta);
        }
    }
}

}  // namespace Vosk::Units::Runtime
