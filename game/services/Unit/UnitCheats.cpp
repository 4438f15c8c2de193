/*
 * Carries out the battle's console commands, which work in two ways. Some change the units now on
 * the field, through ForEachSelectedUnit; others store an override that PlayerShotModel applies
 * when the next player shot is made. The commands that set a stat do both, those that add to it
 * touch only the field, and those that reset it only drop the override. Spawn commands fire
 * through the callback given to the constructor, so their shots take the same path as a cannon's.
 * Init must supply the settings before a command or a shot reads them.
 */
#include "services/Unit/UnitCheats.h"

#include <cmath>
#include <string>

#include "cheat-console/CheatCommandTable.h"
#include "cheat-console/InvariantParse.h"
#include "features/Map/WallView.h"
#include "features/Unit/Battlefield.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitModel.h"
#include "features/Unit/UnitSettings.h"
#include "features/Unit/UnitSpawner.h"
#include "features/Unit/UnitSpawnerSettings.h"
#include "features/Unit/UnitSpawnerView.h"
#include "services/Unit/UnitServiceSettings.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Scene.h"

namespace Vosk::Services::Runtime {

using Units::Runtime::Unit;
using Units::Runtime::UnitModel;
using Units::Runtime::UnitSettings;
using Units::Runtime::UnitSpawnerView;

namespace {

// The team and unit type codes are the numbers typed as command arguments, so changing one changes
// what users have to type.
constexpr int TEAM_BOTH = 0;
constexpr int TEAM_PLAYER = 1;
constexpr int TEAM_ENEMY = 2;
constexpr int UNIT_TYPE_ALL = 0;
constexpr int UNIT_TYPE_ORDINARY = 1;
constexpr int UNIT_TYPE_GRANDE = 2;

bool TeamSelects(int team, const Unit& unit) {
    switch (team) {
        case TEAM_BOTH: return true;
        case TEAM_PLAYER: return !unit.IsEnemy();
        case TEAM_ENEMY: return unit.IsEnemy();
        // An unknown team selects nobody, so a mistyped number changes no unit.
        default: return false;
    }
}

bool UnitTypeSelects(int unitType, const Unit& unit) {
    switch (unitType) {
        case UNIT_TYPE_ALL: return true;
        case UNIT_TYPE_ORDINARY: return !unit.IsGrande();
        case UNIT_TYPE_GRANDE: return unit.IsGrande();
        // As with teams, an unknown type matches no unit.
        default: return false;
    }
}

}  // namespace

UnitCheats::UnitCheats(Units::Runtime::Battlefield& battlefield, FireShot fireShot)
    : _battlefield(battlefield), _fireShot(std::move(fireShot)) {}

UnitCheats::~UnitCheats() = default;

void UnitCheats::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("unitSpawnerTier", this, &UnitCheats::SetUnitSpawnerTierCheat);
    table.Add("setWallSpeed", this, &UnitCheats::SetWallSpeedCheat);
    table.Add("spawnUnits", this, &UnitCheats::SpawnUnitsCheat);
    table.Add("spawnEnemyUnits", this, &UnitCheats::SpawnEnemyUnitsCheat);
    table.Add("spawnGrandeUnits", this, &UnitCheats::SpawnGrandeUnitsCheat);
    table.Add("spawnGrandeEnemyUnits", this, &UnitCheats::SpawnGrandeEnemyUnitsCheat);
    table.Add("setUnitSpeed", this, &UnitCheats::SetUnitSpeedCheat);
    table.Add("speedUpUnits", this, &UnitCheats::SpeedUpUnitsCheat);
    table.Add("resetUnitSpeed", this, &UnitCheats::ResetUnitSpeedCheat);
    table.Add("setUnitHealth", this, &UnitCheats::SetUnitHealthCheat);
    table.Add("addHealthToUnits", this, &UnitCheats::AddHealthToUnitsCheat);
    table.Add("resetUnitHealth", this, &UnitCheats::ResetUnitHealthCheat);
    table.Add("setUnitPushPower", this, &UnitCheats::SetUnitPushPowerCheat);
    table.Add("resetUnitPushPower", this, &UnitCheats::ResetUnitPushPower);
    table.Add("addPushPowerToUnits", this, &UnitCheats::AddPushPowerToUnitsCheat);
    table.Add("setSpawnerTime", this, &UnitCheats::SetSpawnerTimeCheat);
    table.Add("setGrandeSpawnerTime", this, &UnitCheats::SetGrandeSpawnerTimeCheat);
}

// Picks the tier first and then decides which row it comes from. A tier override wins over the
// grande choice: with tier 3 overridden, ordinary and grande shots both use tier 3.
UnitModel* UnitCheats::PlayerShotModel(bool isGrande) {
    const auto& tiers = _settings->UnitSettings()->Tiers();
    const auto index = static_cast<std::size_t>(
        _isUnitSpawnerTierOverridden ? _indexOfUnitSpawnerTierOverridden
                                     : (isGrande ? UnitSettings::GRANDE_SHOT_TIER : 0));
    // With no stat override the shared model itself is returned; a tier override alone needs no
    // copy.
    if (!_isHealthOverridden && !_isSpeedOverridden && !_isPushPowerOverridden) return tiers[index];
    // The row is rebuilt at the first shot after a change, not by the command. Setting speed,
    // health and push power before the next shot therefore costs one new row, not three.
    if (_overriddenRowStale) {
        std::vector<std::unique_ptr<UnitModel>> row;
        for (const UnitModel* model : tiers) {
            // The whole row is copied, so a later change of tier needs no rebuild. An overridden
            // stat gets the same value in every tier, while the others keep the tier's own.
            auto copy = std::make_unique<UnitModel>(*model);
            if (_isHealthOverridden) copy->SetHealth(_healthOverrideValue);
            if (_isSpeedOverridden) copy->SetMovementSpeed(_speedOverrideValue);
            if (_isPushPowerOverridden) copy->SetPushPower(_pushPowerOverrideValue);
            row.push_back(std::move(copy));
        }
        _overriddenRows.push_back(std::move(row));
        _overriddenRowStale = false;
    }
    // The last row is the current one. The models are held by pointer, so their addresses stay
    // valid when the outer list grows.
    return _overriddenRows.back()[index].get();
}

void UnitCheats::SetUnitSpawnerTierCheat(int index) {
    // Any negative index switches the override off and gives shots their normal tier again.
    if (index < 0) {
        _isUnitSpawnerTierOverridden = false;
        return;
    }
    const auto tierCount = static_cast<int>(_settings->UnitSettings()->Tiers().size());
    // A refused index leaves an earlier override in force. With 5 tiers, 4 is the last one
    // accepted.
    if (index >= tierCount) {
        Engine::Log::Warning("unitSpawnerTier: there is no tier " + std::to_string(index) + " (tiers 0 to " +
                             std::to_string(tierCount - 1) + ")");
        return;
    }
    _isUnitSpawnerTierOverridden = true;
    _indexOfUnitSpawnerTierOverridden = index;
}

void UnitCheats::SetWallSpeedCheat(float value) {
    // The speed is set on the wall class, so the command needs no wall to be present.
    if (AcceptsStat("setWallSpeed", value)) Maps::Runtime::WallView::SetSpeedCheat(value);
}

void UnitCheats::SpawnUnitsCheat(int value) { CheatShots("spawnUnits", "Player", value, false, false); }

void UnitCheats::SpawnEnemyUnitsCheat(int value) { CheatShots("spawnEnemyUnits", "Enemy", value, true, false); }

void UnitCheats::SpawnGrandeUnitsCheat(int value) { CheatShots("spawnGrandeUnits", "Player", value, false, true); }

void UnitCheats::SpawnGrandeEnemyUnitsCheat(int value) {
    CheatShots("spawnGrandeEnemyUnits", "Enemy", value, true, true);
}

// Spawns shots at the depth of the named cannon, spread at random across the lane. Without such a
// cannon in the scene nothing is spawned.
void UnitCheats::CheatShots(const char* command, const char* nameFragment, int count, bool enemies, bool isGrande) {
    UnitSpawnerView* cannon = FindCannonView(nameFragment);
    if (!cannon) return;
    const std::size_t room = _battlefield.Room();
    // The sign is tested before the cast, because a negative count would turn into a huge unsigned
    // number. With room for 3 and a count of 10, the warning says 3 of 10 and three are fired. A
    // count of zero or less fires nothing.
    if (count > 0 && static_cast<std::size_t>(count) > room) {
        Engine::Log::Warning(std::string(command) + ": the field holds at most " +
                             std::to_string(Units::Runtime::Battlefield::MAX_UNITS_ON_FIELD) + " units; " +
                             std::to_string(room) + " of " + std::to_string(count) + " spawned");
        count = static_cast<int>(room);
    }
    const float z = cannon->transform().Position().z;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 position(Engine::Random::Range(-CHEAT_SPAWN_HALF_WIDTH, CHEAT_SPAWN_HALF_WIDTH), 0.0f, z);
        _fireShot(position, enemies, isGrande);
    }
}

// Returns the first cannon whose object name contains the fragment, with case respected, so
// renaming the cannon objects in the scene can break the spawn commands.
UnitSpawnerView* UnitCheats::FindCannonView(const char* nameFragment) const {
    if (!Engine::Scene::HasCurrent()) return nullptr;
    for (UnitSpawnerView* view : Engine::Scene::Current().FindObjectsOfType<UnitSpawnerView>()) {
        if (view->gameObject().Name().find(nameFragment) != std::string::npos) return view;
    }
    return nullptr;
}

template <class Action>
void UnitCheats::ForEachSelectedUnit(int team, int unitType, Action action) {
    // A copy: an action may kill, which changes the field list.
    const std::vector<Unit*> units = _battlefield.All();
    for (Unit* unit : units) {
        if (TeamSelects(team, *unit) && UnitTypeSelects(unitType, *unit)) action(*unit);
    }
}

// Written as an acceptance test so that a NaN, which fails every comparison, is refused along with
// infinities and values that are too large.
bool UnitCheats::AcceptsStat(const char* command, float value) {
    if (std::fabs(value) <= MAX_CHEAT_STAT) return true;
    Engine::Log::Warning(std::string(command) + ": values go from -1000000 to 1000000, not " +
                         CheatConsole::Runtime::InvariantParse::FormatFloat(value));
    return false;
}

void UnitCheats::SetUnitSpeedCheat(float value) {
    if (!AcceptsStat("setUnitSpeed", value)) return;
    _isSpeedOverridden = true;
    _speedOverrideValue = value;
    _overriddenRowStale = true;
    // Units take changes rather than new values, so the difference is added: a unit at speed 3 set
    // to 5 gets 2.
    ForEachSelectedUnit(TEAM_BOTH, UNIT_TYPE_ALL, [value](Unit& unit) { unit.AddSpeed(value - unit.MovementSpeed); });
}

void UnitCheats::SpeedUpUnitsCheat(float value, int team) {
    if (!AcceptsStat("speedUpUnits", value)) return;
    // Changes only units already on the field; no override is stored, so later shots are not sped
    // up.
    ForEachSelectedUnit(team, UNIT_TYPE_ALL, [value](Unit& unit) { unit.AddSpeed(value); });
}

// Affects only later player shots. Units on the field keep the speed they have.
void UnitCheats::ResetUnitSpeedCheat() {
    _isSpeedOverridden = false;
    _speedOverrideValue = 0.0f;
    _overriddenRowStale = true;
}

void UnitCheats::SetUnitHealthCheat(float value) {
    if (!AcceptsStat("setUnitHealth", value)) return;
    _isHealthOverridden = true;
    _healthOverrideValue = value;
    _overriddenRowStale = true;
    // Both teams are changed, though the override stored above serves player shots only. A value
    // below the unit's health gives a negative addition.
    ForEachSelectedUnit(TEAM_BOTH, UNIT_TYPE_ALL, [value](Unit& unit) { unit.AddHealth(value - unit.Health); });
}

void UnitCheats::AddHealthToUnitsCheat(float value, int team, int unitType) {
    if (!AcceptsStat("addHealthToUnits", value)) return;
    ForEachSelectedUnit(team, unitType, [value](Unit& unit) { unit.AddHealth(value); });
}

void UnitCheats::ResetUnitHealthCheat() {
    _isHealthOverridden = false;
    _healthOverrideValue = 0.0f;
    _overriddenRowStale = true;
}

void UnitCheats::SetUnitPushPowerCheat(float value) {
    if (!AcceptsStat("setUnitPushPower", value)) return;
    _isPushPowerOverridden = true;
    _pushPowerOverrideValue = value;
    _overriddenRowStale = true;
    ForEachSelectedUnit(TEAM_BOTH, UNIT_TYPE_ALL,
                        [value](Unit& unit) { unit.AddPushPower(value - unit.PushPower); });
}

// Marking the row stale matters even here: if another stat is still overridden, the next shot
// needs a row without this one.
void UnitCheats::ResetUnitPushPower() {
    _isPushPowerOverridden = false;
    _pushPowerOverrideValue = 0.0f;
    _overriddenRowStale = true;
}

void UnitCheats::AddPushPowerToUnitsCheat(float value, int team, int unitType) {
    if (!AcceptsStat("addPushPowerToUnits", value)) return;
    ForEachSelectedUnit(team, unitType, [value](Unit& unit) { unit.AddPushPower(value); });
}

void UnitCheats::SetSpawnerTimeCheat(float value, int team) {
    if (team < TEAM_BOTH || team > TEAM_ENEMY) return;
    _settings->UnitSpawnerSettings()->SetSpawnTime(value);
}

void UnitCheats::SetGrandeSpawnerTimeCheat(int value, int team) {
    if (team < TEAM_BOTH || team > TEAM_ENEMY) return;
    // Shot numbers are divided by the frequency: 0 or less would make every shot undefined.
    if (value < 1) {
        Engine::Log::Warning("setGrandeSpawnerTime: the grande frequency must be at least 1, not " +
                             std::to_string(value));
        return;
    }
    _settings->UnitSpawnerSettings()->SetGrandeUnitFrequency(value);
    // A team of 0 passes both tests and reaches both cannons. Either cannon may be absent, so each
    // is checked before its grande countdown is updated.
    if (team != TEAM_ENEMY && _battlefield.PlayerUnitSpawner()) _battlefield.PlayerUnitSpawner()->UpdateGrandeUnitSpawnTime();
    if (team != TEAM_PLAYER && _battlefield.EnemyUnitSpawner()) _battlefield.EnemyUnitSpawner()->UpdateGrandeUnitSpawnTime();
}

}  // namespace Vosk::Services::Runtime
