#include "services/Unit/UnitService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtx/norm.hpp>

#include "cheat-console/CheatCommandTable.h"
#include "content/UnitTemplates.h"
#include "core/DependencyInjection/TickService.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Map/WallView.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitModel.h"
#include "features/Unit/UnitSettings.h"
#include "features/Unit/UnitSpawner.h"
#include "features/Unit/UnitSpawnerSettings.h"
#include "features/Unit/UnitSpawnerView.h"
#include "features/Unit/UnitView.h"
#include "services/Camera/CameraService.h"
#include "vosk/engine/Collider.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"

namespace Vosk::Services::Runtime {

using Units::Runtime::FightEndedParams;
using Units::Runtime::Unit;
using Units::Runtime::UnitModel;
using Units::Runtime::UnitSettings;
using Units::Runtime::UnitSpawner;
using Units::Runtime::UnitSpawnerView;
using Units::Runtime::UnitView;

namespace {

constexpr int TEAM_BOTH = 0;
constexpr int TEAM_PLAYER = 1;
constexpr int TEAM_ENEMY = 2;
constexpr int UNIT_TYPE_ALL = 0;
constexpr int UNIT_TYPE_ORDINARY = 1;
constexpr int UNIT_TYPE_GRANDE = 2;
// Shorter steps have no direction (as a normalized vector of that length is zero).
constexpr float MIN_STEP_LENGTH = 0.00001f;

bool TeamSelects(int team, const Unit& unit) {
    switch (team) {
        case TEAM_BOTH: return true;
        case TEAM_PLAYER: return !unit.IsEnemy();
        case TEAM_ENEMY: return unit.IsEnemy();
        default: return false;
    }
}

bool UnitTypeSelects(int unitType, const Unit& unit) {
    switch (unitType) {
        case UNIT_TYPE_ALL: return true;
        case UNIT_TYPE_ORDINARY: return !unit.IsGrande();
        case UNIT_TYPE_GRANDE: return unit.IsGrande();
        default: return false;
    }
}

glm::vec3 ViewPosition(const Unit& unit) { return unit.View()->transform().Position(); }

void MoveView(Unit& unit, glm::vec3 delta) {
    Engine::Transform& transform = unit.View()->transform();
    transform.SetPosition(transform.Position() + delta);
}

// Each index from the first to the last but one swaps with a uniformly drawn
// index at or after it.
void Shuffle(std::vector<Unit*>& list) {
    if (list.size() < 2) return;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const int j = Engine::Random::Range(static_cast<int>(i), static_cast<int>(list.size()));
        std::swap(list[i], list[static_cast<std::size_t>(j)]);
    }
}

}  // namespace

UnitService::UnitService() = default;
UnitService::~UnitService() = default;

void UnitService::DeclareInjectedFields(Core::Runtime::InjectedFields& f) {
    f.Service("_cameraService", _cameraService)
        .Service("_cardService", _cardService)
        .Service("_enemyAiService", _enemyAiService)
        .Service("_gameTimerService", _gameTimerService)
        .Service("_gateService", _gateService)
        .Service("_hudUIService", _hudUIService)
        .Service("_mapService", _mapService)
        .Value("_settings", _settings);
}

void UnitService::HandleDependenciesInjected() {
    _cardService->OnFlowSpent() += [this](float amount) { HandleFlowSpent(amount); };
    Unit::InitStatic(
        _settings->UnitSettings(), [this](Unit* unit) { HandleUnitSpedUp(unit); },
        [this](Unit* unit) { HandleUnitDied(unit); });
    UnitSpawner::InitStatic(_settings->UnitSpawnerSettings());
    UnitView::InitStatic(_settings->UnitViewSettings());
    UnitSpawnerView::InitStatic(_settings->UnitSpawnerViewSettings());
    Content::Runtime::RegisterUnitTemplates(_settings->UnitLooks(), _settings->CannonLooks());
    _saveData = _saveData.Load();
    _gameTimerService->OnOvertimeEnded() += [this] { HandleTimerEnded(); };
    WarmPools();
}

void UnitService::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("unitSpawnerTier", this, &UnitService::SetUnitSpawnerTierCheat);
    table.Add("setWallSpeed", this, &UnitService::SetWallSpeedCheat);
    table.Add("spawnUnits", this, &UnitService::SpawnUnitsCheat);
    table.Add("spawnEnemyUnits", this, &UnitService::SpawnEnemyUnitsCheat);
    table.Add("spawnGrandeUnits", this, &UnitService::SpawnGrandeUnitsCheat);
    table.Add("spawnGrandeEnemyUnits", this, &UnitService::SpawnGrandeEnemyUnitsCheat);
    table.Add("setUnitSpeed", this, &UnitService::SetUnitSpeedCheat);
    table.Add("speedUpUnits", this, &UnitService::SpeedUpUnitsCheat);
    table.Add("resetUnitSpeed", this, &UnitService::ResetUnitSpeedCheat);
    table.Add("setUnitHealth", this, &UnitService::SetUnitHealthCheat);
    table.Add("addHealthToUnits", this, &UnitService::AddHealthToUnitsCheat);
    table.Add("resetUnitHealth", this, &UnitService::ResetUnitHealthCheat);
    table.Add("setUnitPushPower", this, &UnitService::SetUnitPushPowerCheat);
    table.Add("resetUnitPushPower", this, &UnitService::ResetUnitPushPower);
    table.Add("addPushPowerToUnits", this, &UnitService::AddPushPowerToUnitsCheat);
    table.Add("setSpawnerTime", this, &UnitService::SetSpawnerTimeCheat);
    table.Add("setGrandeSpawnerTime", this, &UnitService::SetGrandeSpawnerTimeCheat);
}

const std::vector<UnitModel*>& UnitService::UnitModels() const { return _settings->UnitSettings()->Tiers(); }

// Start-up fills both pools with objects and views of several tiers of both
// sides, so that the first fight makes few new ones.
void UnitService::WarmPools() {
    const UnitSettings& tiers = *_settings->UnitSettings();
    const int frequency = _settings->UnitSpawnerSettings()->GrandeUnitFrequency();
    const glm::vec3 origin(0.0f);
    for (int i = 0; i < _settings->InitialPoolSize(); ++i) {
        const auto index = static_cast<std::size_t>(i % frequency == 0 ? UnitSettings::GRANDE_SHOT_TIER : 0);
        SpawnUnit(tiers.Tiers()[index], origin);
        SpawnUnit(tiers.EnemyTiers()[index], origin);
    }
    for (int i = static_cast<int>(_all.size()) - 1; i >= 0; --i) {
        Unit* unit = _all[static_cast<std::size_t>(i)];
        if (i % 2 == 0) unit->TierUp();
        if (i % 3 == 0) unit->TierUp();
        unit->Destroy();
    }
    _all.clear();
    _playerUnits.clear();
    _enemyUnits.clear();
    // The field lists never need to grow past what a crowded fight holds.
    const auto capacity = static_cast<std::size_t>(2 * _settings->InitialPoolSize());
    for (auto* list : {&_all, &_playerUnits, &_enemyUnits, &_cluster, &_victims}) list->reserve(capacity);
    _positions.reserve(capacity);
    _eligible.reserve(capacity);
    _contacts.reserve(capacity);
    _clusterIndices.reserve(capacity);
    _clusterSearch.Reserve(capacity);
    _playerCounts = {};
    _enemyCounts = {};
}

void UnitService::StartFight() {
    // A second start would tick the battle twice a frame and pull the map from under
    // the running fight; the first fight goes on.
    if (_isFighting) {
        Engine::Log::Warning("StartFight: a fight is already running");
        return;
    }
    Core::Runtime::TickService::RegisterTickable(this);
    Core::Runtime::TickService::RegisterTickable(_enemyAiService);
    _isFighting = true;
    _fightStartTime = Engine::Time::TimeSinceStart();
    _mapService->LoadMap();
    _gameTimerService->StartTimer();
}

void UnitService::InitSpawners(UnitSpawnerView* playerUnitSpawner, UnitSpawnerView* enemyUnitSpawner,
                               Maps::Runtime::WallView* wallView) {
    _playerUnitSpawner = playerUnitSpawner ? std::make_unique<UnitSpawner>(playerUnitSpawner, [this](glm::vec3 p, bool g) {
        SpawnUnitFromSpawner(p, g);
    }) : nullptr;
    _enemyUnitSpawner = enemyUnitSpawner ? std::make_unique<UnitSpawner>(enemyUnitSpawner, [this](glm::vec3 p, bool g) {
        SpawnEnemyUnitFromSpawner(p, g);
    }) : nullptr;
    _wallView = wallView;
    if (!wallView) return;
    wallView->Init([this](glm::vec3 delta) { HandleWallMoved(delta); }, [this] { HandleWon(); },
                   [this] { HandleLost(); });
    _onWallMoved(wallView, wallView->GetNormalizedScore());
}

// ---- Shots and spawning -------------------------------------------------

void UnitService::SpawnUnitFromSpawner(glm::vec3 position, bool isGrande) {
    _onYourCannonShoot(_playerUnitSpawner ? _playerUnitSpawner->View() : nullptr);
    SpawnUnit(PlayerShotModel(isGrande), position);
}

void UnitService::SpawnEnemyUnitFromSpawner(glm::vec3 position, bool isGrande) {
    _onEnemyCannonShoot(_enemyUnitSpawner ? _enemyUnitSpawner->View() : nullptr);
    const auto index = static_cast<std::size_t>(isGrande ? UnitSettings::GRANDE_SHOT_TIER : 0);
    SpawnUnit(_settings->UnitSettings()->EnemyTiers()[index], position);
}

// The model of a player shot: the tier override or the normal choice, with the
// stat overrides applied to a copy so the shared tier row stays as authored.
UnitModel* UnitService::PlayerShotModel(bool isGrande) {
    const auto& tiers = _settings->UnitSettings()->Tiers();
    const auto index = static_cast<std::size_t>(
        _isUnitSpawnerTierOverridden ? _indexOfUnitSpawnerTierOverridden
                                     : (isGrande ? UnitSettings::GRANDE_SHOT_TIER : 0));
    if (!_isHealthOverridden && !_isSpeedOverridden && !_isPushPowerOverridden) return tiers[index];
    if (_overriddenRowStale) {
        std::vector<std::unique_ptr<UnitModel>> row;
        for (const UnitModel* model : tiers) {
            auto copy = std::make_unique<UnitModel>(*model);
            if (_isHealthOverridden) copy->SetHealth(_healthOverrideValue);
            if (_isSpeedOverridden) copy->SetMovementSpeed(_speedOverrideValue);
            if (_isPushPowerOverridden) copy->SetPushPower(_pushPowerOverrideValue);
            row.push_back(std::move(copy));
        }
        _overriddenRows.push_back(std::move(row));
        _overriddenRowStale = false;
    }
    return _overriddenRows.back()[index].get();
}

Unit* UnitService::SpawnUnit(UnitModel* model, glm::vec3 position) {
    static const std::vector<Gates::Runtime::Gate*> noGates;
    Unit* unit = Unit::Create(model, position, noGates);
    AddToField(unit);
    if (unit->IsEnemy()) {
        ++_enemyCounts.spawned;
        _onEnemyUnitSpawned(unit);
    } else {
        ++_playerCounts.spawned;
        _onYourUnitSpawned(unit);
    }
    return unit;
}

void UnitService::AddToField(Unit* unit) {
    _all.push_back(unit);
    SideList(unit->IsEnemy()).push_back(unit);
}

void UnitService::MakeCopy(Unit* original, glm::vec3 position) {
    Unit* copy = Unit::Create(original, position);
    AddToField(copy);
    (copy->IsEnemy() ? _enemyCounts : _playerCounts).spawned++;
    _onUnitMultiplied(copy);
}

void UnitService::HandleUnitDied(Unit* unit) {
    std::erase(_all, unit);
    std::erase(SideList(unit->IsEnemy()), unit);
    CountDeath(unit);
}

void UnitService::CountDeath(Unit* unit) {
    if (unit->IsEnemy()) {
        ++_enemyCounts.died;
        _onEnemyUnitDied(unit);
    } else {
        ++_playerCounts.died;
        _onYourUnitDied(unit);
    }
}

void UnitService::HandleUnitSpedUp(Unit* unit) { _onUnitSpedUp(unit); }

void UnitService::HandleFlowSpent(float amount) {
    if (_playerUnitSpawner) _playerUnitSpawner->HandleFlowSpent(amount);
}

// ---- The battle tick ----------------------------------------------------

void UnitService::Tick(float deltaTime, float /*unscaledDeltaTime*/) {
    TickSpawners(deltaTime);
    MoveUnits(deltaTime);
    if (_wallView) {
        FindPushingCluster();
        PushWall(deltaTime);
    }
    ApplyAnimations();
}

// Every unit is shown running and then, if it pushes, pushing in the same tick;
// the animators hear only how the tick left them.
void UnitService::ApplyAnimations() {
    for (Unit* unit : _all) {
        if (UnitView* view = unit->View()) view->ApplyAnimation();
    }
}

void UnitService::TickSpawners(float deltaTime) {
    if (!_spawnersActivated) return;
    if (_playerUnitSpawner) {
        _playerUnitSpawner->Tick(deltaTime, _spawnersMoving);
        _playerUnitSpawner->UpdateGrandeUnitSpawnTime();
    }
    if (_enemyUnitSpawner) _enemyUnitSpawner->Tick(deltaTime, _spawnersMoving);
}

// From the last unit to the first, so a unit that dies on the way drops out of
// the list without disturbing the walk.
void UnitService::MoveUnits(float deltaTime) {
    const float wallZ = _wallView ? _wallView->transform().Position().z : 0.0f;
    for (int i = static_cast<int>(_all.size()) - 1; i >= 0; --i) {
        if (static_cast<std::size_t>(i) >= _all.size()) continue;
        Unit& unit = *_all[static_cast<std::size_t>(i)];
        if (unit.IsAlive()) MoveUnit(unit, deltaTime, wallZ);
    }
}

void UnitService::MoveUnit(Unit& unit, float deltaTime, float wallZ) {
    UnitView* view = unit.View();
    if (!view) {
        if (unit.StunTime > 0.0f) unit.StunTime -= deltaTime;
        return;
    }
    glm::vec3 position = view->transform().Position();
    if (unit.StunTime > 0.0f) {
        unit.StunTime -= deltaTime;
    } else {
        glm::vec3 step = unit.MoveDirection * unit.MovementSpeed * deltaTime;
        const float limit = _settings->MaxPerFramePositionDelta();
        // The squared length is compared with the limit, and a long step is cut to the limit's length.
        if (glm::length2(step) > limit) {
            const float length = glm::length(step);
            step = length > MIN_STEP_LENGTH ? step / length * limit : glm::vec3(0.0f);
        }
        position += step;
        view->transform().SetPosition(position);
    }
    if (unit.LeftGrid) {
        const bool ranPast = unit.IsEnemy() ? position.z < wallZ - RUN_PAST_WALL_DISTANCE
                                            : position.z > wallZ + RUN_PAST_WALL_DISTANCE;
        if (ranPast && _wallView) {
            unit.TakeDamage(RUN_PAST_WALL_DAMAGE);
            return;
        }
    } else if (!_mapService->IsPositionInGridArea(position, !unit.IsEnemy())) {
        unit.LeftGrid = true;
    }
    view->SetRunningAnimation(true);
    view->SetPushingAnimation(false);
}

// Contact units in field order, then every unit chained to them. Positions
// are read once for both steps; the wall's shape once for all units.
void UnitService::FindPushingCluster() {
    const Engine::ColliderShape wall = _wallView->Collider()->WorldShape();
    const std::size_t count = _all.size();
    _positions.resize(count);
    _eligible.resize(count);
    _contacts.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const Unit& unit = *_all[i];
        const UnitView* view = unit.View();
        _eligible[i] = unit.IsAlive() && view;
        if (!_eligible[i]) continue;
        const glm::vec3 position = view->transform().Position();
        _positions[i] = position;
        if (glm::distance2(position, wall.ClosestPoint(position)) <= WALL_CONTACT_SQR_DISTANCE) {
            _contacts.push_back(static_cast<int>(i));
        }
    }
    _clusterSearch.Find(_positions, _eligible, _contacts, _clusterIndices);
    // Pushing can kill, which shifts the field list; the cluster keeps the units themselves.
    _cluster.clear();
    for (int index : _clusterIndices) _cluster.push_back(_all[static_cast<std::size_t>(index)]);
}

void UnitService::PushWall(float deltaTime) {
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

// The wall carries the front units of the side it moved towards.
void UnitService::HandleWallMoved(glm::vec3 delta) {
    if (!_wallView) return;
    const bool towardsPlayer = delta.z < 0.0f;
    for (Unit* unit : SideList(!towardsPlayer)) {
        if (!unit->View()) continue;
        const glm::vec3 position = ViewPosition(*unit);
        if (glm::distance2(position, _wallView->GetClosestPoint(position)) < WALL_FOLLOW_SQR_DISTANCE) {
            MoveView(*unit, delta);
        }
    }
    _onWallMoved(_wallView, _wallView->GetNormalizedScore());
}

// ---- Team operations ----------------------------------------------------

void UnitService::SpawnUnitCopies(Unit* original, Gates::Runtime::Gate* /*gate*/,
                                  const std::vector<glm::vec3>& positions) {
    for (const glm::vec3& position : positions) MakeCopy(original, position);
}

// The victims leave both field lists in one pass each, then die from the last
// to the first, so a blast over a whole crowd costs the crowd once rather than
// once per victim.
void UnitService::KillAllWithinSqrRange(glm::vec3 position, float sqrRange, bool isPlayerPerforming) {
    std::vector<Unit*>& side = SideList(isPlayerPerforming);
    const bool victimsAreEnemies = isPlayerPerforming;
    const auto isVictim = [&](const Unit* unit) {
        return unit->IsEnemy() == victimsAreEnemies && unit->View() &&
               glm::distance2(ViewPosition(*unit), position) <= sqrRange;
    };
    _victims.clear();
    for (auto it = side.rbegin(); it != side.rend(); ++it) {
        if (isVictim(*it)) _victims.push_back(*it);
    }
    if (_victims.empty()) return;
    std::erase_if(_all, isVictim);
    std::erase_if(side, isVictim);
    for (Unit* unit : _victims) {
        CountDeath(unit);
        unit->Destroy();
    }
}

// The boost ends on the units of the snapshot only; a unit whose object was
// reused for a new unit in the meantime is told apart by its generation.
void UnitService::TemporarilyIncreasePushPowerOfUnits(float pushPower, float duration, bool isPlayerPerforming) {
    struct Boosted {
        Unit* unit;
        std::uint32_t generation;
    };
    auto snapshot = std::make_shared<std::vector<Boosted>>();
    for (Unit* unit : SideList(!isPlayerPerforming)) {
        snapshot->push_back({unit, unit->Generation()});
        unit->AddPushPower(pushPower);
    }
    Core::Runtime::VoskRoutineRunner::Run(this, duration, nullptr, [snapshot, pushPower] {
        for (const Boosted& boosted : *snapshot) {
            Unit* unit = boosted.unit;
            if (unit->Generation() != boosted.generation || !unit->View() || unit->Health < 0.0f) continue;
            unit->AddPushPower(-pushPower);
        }
    });
}

void UnitService::AddHealthToRandomUnits(int numberOfUnits, float health, bool isPlayerPerforming) {
    for (Unit* unit : PickRandomUnits(SideList(!isPlayerPerforming), numberOfUnits)) {
        unit->AddHealth(health);
        _onUnitHealedUp(unit);
    }
}

// Together with the cannon's own countdown, the extra countdown runs its timer
// `speedMultiplier` times as fast, whether or not the cannon is switched on.
void UnitService::SpeedUpUnitSpawner(float duration, float speedMultiplier, bool isPlayerPerforming) {
    UnitSpawner* spawner = isPlayerPerforming ? _playerUnitSpawner.get() : _enemyUnitSpawner.get();
    if (!spawner) return;
    _onUnitSpawnerOverclock(spawner);
    Core::Runtime::VoskRoutineRunner::Run(
        this, duration,
        [spawner, speedMultiplier](float) {
            spawner->DecreaseSpawnTimer(Engine::Time::DeltaTime() * (speedMultiplier - 1.0f));
        },
        nullptr);
}

void UnitService::CloneRandomUnits(int numberOfUnits, bool isPlayerPerforming) {
    for (Unit* unit : PickRandomUnits(SideList(!isPlayerPerforming), numberOfUnits)) {
        if (!unit->View()) continue;
        const glm::vec3 behind(0.0f, 0.0f, unit->IsEnemy() ? CLONE_DISTANCE : -CLONE_DISTANCE);
        MakeCopy(unit, ViewPosition(*unit) + behind);
    }
}

void UnitService::MoveUnitsWithinSqrRangeBack(glm::vec3 position, float sqrRange, float pushSpeed,
                                              float damagePerSecond, bool isPlayerPerforming) {
    std::vector<Unit*>& victims = SideList(isPlayerPerforming);
    // Towards the victims' own cannon.
    const glm::vec3 direction(0.0f, 0.0f, isPlayerPerforming ? 1.0f : -1.0f);
    const float deltaTime = Engine::Time::DeltaTime();
    for (int i = static_cast<int>(victims.size()) - 1; i >= 0; --i) {
        if (static_cast<std::size_t>(i) >= victims.size()) continue;
        Unit* unit = victims[static_cast<std::size_t>(i)];
        if (!unit->View()) continue;
        const float e = glm::distance2(ViewPosition(*unit), position);
        if (e > sqrRange) continue;
        unit->StunTime = STUN_TIME_OF_PUSH_BACK;
        const float f = sqrRange > 0.0f ? std::clamp(e / sqrRange, 0.0f, 1.0f) : 0.0f;
        MoveView(*unit, direction * (1.0f - f) * pushSpeed * std::clamp(deltaTime, 0.0f, 1.0f));
        unit->TakeDamage((1.0f - f) * deltaTime * damagePerSecond);
    }
}

// The ordered selection is fixed before the first hit.
void UnitService::DamageStrongestUnits(int numberOfUnits, float health, bool isPlayerPerforming) {
    std::vector<Unit*> ordered = SideList(isPlayerPerforming);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Unit* a, const Unit* b) {
        if (a->Tier != b->Tier) return a->Tier > b->Tier;
        return a->Health > b->Health;
    });
    if (numberOfUnits < static_cast<int>(ordered.size())) ordered.resize(static_cast<std::size_t>(std::max(numberOfUnits, 0)));
    for (Unit* unit : ordered) {
        _onSniperShoot(unit);
        unit->TakeDamage(health);
    }
}

glm::vec3 UnitService::FindPointWithNPlayerUnits(int numberOfUnits, float sqrRange) {
    const int needed = numberOfUnits < 2 ? 1 : numberOfUnits;
    for (Unit* unit : _playerUnits) {
        if (!unit->View()) continue;
        const glm::vec3 centre = ViewPosition(*unit);
        int count = 0;
        for (Unit* other : _playerUnits) {
            if (other->View() && glm::distance2(ViewPosition(*other), centre) <= sqrRange) ++count;
        }
        if (count >= needed) return centre;
    }
    return glm::vec3(0.0f);
}

std::vector<Unit*> UnitService::PickRandomUnits(const std::vector<Unit*>& side, int count) const {
    std::vector<Unit*> picked = side;
    Shuffle(picked);
    if (count < static_cast<int>(picked.size())) picked.resize(static_cast<std::size_t>(std::max(count, 0)));
    return picked;
}

// ---- Console commands ---------------------------------------------------

void UnitService::SetUnitSpawnerTierCheat(int index) {
    if (index < 0) {
        _isUnitSpawnerTierOverridden = false;
        return;
    }
    const auto tierCount = static_cast<int>(UnitModels().size());
    if (index >= tierCount) {
        Engine::Log::Warning("unitSpawnerTier: there is no tier " + std::to_string(index) + " (tiers 0 to " +
                             std::to_string(tierCount - 1) + ")");
        return;
    }
    _isUnitSpawnerTierOverridden = true;
    _indexOfUnitSpawnerTierOverridden = index;
}

void UnitService::SetWallSpeedCheat(float value) { Maps::Runtime::WallView::SetSpeedCheat(value); }

void UnitService::SpawnUnitsCheat(int value) { CheatShots("Player", value, false, false); }

void UnitService::SpawnEnemyUnitsCheat(int value) { CheatShots("Enemy", value, true, false); }

void UnitService::SpawnGrandeUnitsCheat(int value) { CheatShots("Player", value, false, true); }

void UnitService::SpawnGrandeEnemyUnitsCheat(int value) { CheatShots("Enemy", value, true, true); }

void UnitService::CheatShots(const char* nameFragment, int count, bool enemies, bool isGrande) {
    UnitSpawnerView* cannon = FindCannonView(nameFragment);
    if (!cannon) return;
    const float z = cannon->transform().Position().z;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 position(Engine::Random::Range(-CHEAT_SPAWN_HALF_WIDTH, CHEAT_SPAWN_HALF_WIDTH), 0.0f, z);
        if (enemies) {
            SpawnEnemyUnitFromSpawner(position, isGrande);
        } else {
            SpawnUnitFromSpawner(position, isGrande);
        }
    }
}

UnitSpawnerView* UnitService::FindCannonView(const char* nameFragment) const {
    if (!Engine::Scene::HasCurrent()) return nullptr;
    for (UnitSpawnerView* view : Engine::Scene::Current().FindObjectsOfType<UnitSpawnerView>()) {
        if (view->gameObject().Name().find(nameFragment) != std::string::npos) return view;
    }
    return nullptr;
}

template <class Action>
void UnitService::ForEachSelectedUnit(int team, int unitType, Action action) {
    // A copy: an action may kill, which changes the field list.
    const std::vector<Unit*> units = _all;
    for (Unit* unit : units) {
        if (TeamSelects(team, *unit) && UnitTypeSelects(unitType, *unit)) action(*unit);
    }
}

void UnitService::SetUnitSpeedCheat(float value) {
    _isSpeedOverridden = true;
    _speedOverrideValue = value;
    _overriddenRowStale = true;
    ForEachSelectedUnit(TEAM_BOTH, UNIT_TYPE_ALL, [value](Unit& unit) { unit.AddSpeed(value - unit.MovementSpeed); });
}

void UnitService::SpeedUpUnitsCheat(float value, int team) {
    ForEachSelectedUnit(team, UNIT_TYPE_ALL, [value](Unit& unit) { unit.AddSpeed(value); });
}

void UnitService::ResetUnitSpeedCheat() {
    _isSpeedOverridden = false;
    _speedOverrideValue = 0.0f;
    _overriddenRowStale = true;
}

void UnitService::SetUnitHealthCheat(float value) {
    _isHealthOverridden = true;
    _healthOverrideValue = value;
    _overriddenRowStale = true;
    ForEachSelectedUnit(TEAM_BOTH, UNIT_TYPE_ALL, [value](Unit& unit) { unit.AddHealth(value - unit.Health); });
}

void UnitService::AddHealthToUnitsCheat(float value, int team, int unitType) {
    ForEachSelectedUnit(team, unitType, [value](Unit& unit) { unit.AddHealth(value); });
}

void UnitService::ResetUnitHealthCheat() {
    _isHealthOverridden = false;
    _healthOverrideValue = 0.0f;
    _overriddenRowStale = true;
}

void UnitService::SetUnitPushPowerCheat(float value) {
    _isPushPowerOverridden = true;
    _pushPowerOverrideValue = value;
    _overriddenRowStale = true;
    ForEachSelectedUnit(TEAM_BOTH, UNIT_TYPE_ALL,
                        [value](Unit& unit) { unit.AddPushPower(value - unit.PushPower); });
}

void UnitService::ResetUnitPushPower() {
    _isPushPowerOverridden = false;
    _pushPowerOverrideValue = 0.0f;
    _overriddenRowStale = true;
}

void UnitService::AddPushPowerToUnitsCheat(float value, int team, int unitType) {
    ForEachSelectedUnit(team, unitType, [value](Unit& unit) { unit.AddPushPower(value); });
}

void UnitService::SetSpawnerTimeCheat(float value, int team) {
    if (team < TEAM_BOTH || team > TEAM_ENEMY) return;
    _settings->UnitSpawnerSettings()->SetSpawnTime(value);
}

void UnitService::SetGrandeSpawnerTimeCheat(int value, int team) {
    if (team < TEAM_BOTH || team > TEAM_ENEMY) return;
    // Shot numbers are divided by the frequency: 0 or less would make every shot undefined.
    if (value < 1) {
        Engine::Log::Warning("setGrandeSpawnerTime: the grande frequency must be at least 1, not " +
                             std::to_string(value));
        return;
    }
    _settings->UnitSpawnerSettings()->SetGrandeUnitFrequency(value);
    if (team != TEAM_ENEMY && _playerUnitSpawner) _playerUnitSpawner->UpdateGrandeUnitSpawnTime();
    if (team != TEAM_PLAYER && _enemyUnitSpawner) _enemyUnitSpawner->UpdateGrandeUnitSpawnTime();
}

// ---- End of the fight ---------------------------------------------------

void UnitService::HandleTimerEnded() {
    if (!_wallView) return;
    // A draw is a loss, and so is the score of a wall with no distance between its finish lines.
    if (_wallView->GetNormalizedScore() > 0.5f) {
        HandleWon();
    } else {
        HandleLost();
    }
}

void UnitService::HandleWon() { StageEnd(true); }

void UnitService::HandleLost() { StageEnd(false); }

void UnitService::StageEnd(bool youWon) {
    if (youWon) {
        _gateService->DestroyAllEnemyGates();
    } else {
        _gateService->DestroyAllPlayerGates();
    }
    if (_playerUnitSpawner) _playerUnitSpawner->SetActive(false);
    if (_enemyUnitSpawner) _enemyUnitSpawner->SetActive(false);
    if (youWon) {
        if (_cameraService) _cameraService->CameraShake();
        _onBombExplode(_wallView);
    } else {
        _onBombExplode(_wallView);
        if (_cameraService) _cameraService->CameraShake();
    }
    _gateService->LetGoOfMouseGate();
    _hudUIService->HandleGameIsEnding();
    SlideWall(youWon ? WALL_SLIDE_TARGET_Z : -WALL_SLIDE_TARGET_Z);
    Core::Runtime::VoskRoutineRunner::Run(this, FIGHT_END_DELAY, nullptr,
                                          [this, youWon] { EndFight({youWon, false}); });
}

void UnitService::SlideWall(float targetZ) {
    if (!_wallView) return;
    Maps::Runtime::WallView* wall = _wallView;
    const glm::vec3 from = wall->transform().Position();
    const glm::vec3 to(0.0f, from.y, targetZ);
    Core::Runtime::VoskRoutineRunner::Run(
        this, WALL_SLIDE_DURATION,
        [wall, from, to](float progress) {
            wall->transform().SetPosition(from + (to - from) * std::clamp(progress, 0.0f, 1.0f));
        },
        nullptr);
}

void UnitService::Surrender() { EndFight({false, true}); }

void UnitService::EndFight(FightEndedParams params) {
    const float length = _isFighting ? Engine::Time::TimeSinceStart() - _fightStartTime : 0.0f;
    UnloadFight();
    _fightResults.push_back({params.YouWon, params.WasSurrendered, length});
    _onFightEnded(params);
}

void UnitService::UnloadFight() {
    Core::Runtime::VoskRoutineRunner::ForceStopAll();
    Core::Runtime::TickService::UnregisterTickable(this);
    Core::Runtime::TickService::UnregisterTickable(_enemyAiService);
    _gateService->DestroyAll();
    _mapService->UnloadMap();
    _wallView = nullptr;
    _playerUnitSpawner.reset();
    _enemyUnitSpawner.reset();
    for (Unit* unit : _all) unit->Destroy();
    _all.clear();
    _playerUnits.clear();
    _enemyUnits.clear();
    _cluster.clear();
    _isFighting = false;
}

void UnitService::HandleTutorialStepFinished(int step) {
    switch (step) {
        case 0:
            _spawnersActivated = false;
            _spawnersMoving = false;
            break;
        case 2: _spawnersActivated = true; break;
        case 7: _spawnersMoving = true; break;
        default: break;
    }
}

}  // namespace Vosk::Services::Runtime
