#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "features/Unit/UnitForward.h"

namespace Vosk::CheatConsole::Runtime {
class CheatCommandTable;
}
namespace Vosk::Units::Runtime {
class Battlefield;
}

namespace Vosk::Services::Runtime {

class UnitServiceSettings;

// The battle's console commands: spawning shots, retuning units and cannons, and
// the stat and tier overrides that later player shots are made with.
class UnitCheats {
public:
    static constexpr float CHEAT_SPAWN_HALF_WIDTH = 5.0f;
    // The largest speed, health or push power a command may give or add, so
    // that sums over a full field stay finite.
    static constexpr float MAX_CHEAT_STAT = 1.0e6f;

    // A cannon's shot from `position`, made as the cannon makes its own.
    using FireShot = std::function<void(glm::vec3 position, bool enemies, bool isGrande)>;

    UnitCheats(Units::Runtime::Battlefield& battlefield, FireShot fireShot);
    ~UnitCheats();

    void Init(UnitServiceSettings* settings) { _settings = settings; }
    void RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table);

    // The model of a player shot: the tier override or the normal choice, with the
    // stat overrides applied to a copy so the shared tier row stays as authored.
    Units::Runtime::UnitModel* PlayerShotModel(bool isGrande);

    void SetUnitSpawnerTierCheat(int index);
    void SetWallSpeedCheat(float value);
    void SpawnUnitsCheat(int value);
    void SpawnEnemyUnitsCheat(int value);
    void SpawnGrandeUnitsCheat(int value);
    void SpawnGrandeEnemyUnitsCheat(int value);
    void SetUnitSpeedCheat(float value);
    void SpeedUpUnitsCheat(float value, int team);
    void ResetUnitSpeedCheat();
    void SetUnitHealthCheat(float value);
    void AddHealthToUnitsCheat(float value, int team, int unitType = 0);
    void ResetUnitHealthCheat();
    void SetUnitPushPowerCheat(float value);
    void ResetUnitPushPower();
    void AddPushPowerToUnitsCheat(float value, int team, int unitType = 0);
    void SetSpawnerTimeCheat(float value, int team);
    void SetGrandeSpawnerTimeCheat(int value, int team);

private:
    void CheatShots(const char* command, const char* nameFragment, int count, bool enemies, bool isGrande);
    static bool AcceptsStat(const char* command, float value);
    Units::Runtime::UnitSpawnerView* FindCannonView(const char* nameFragment) const;
    template <class Action>
    void ForEachSelectedUnit(int team, int unitType, Action action);

    Units::Runtime::Battlefield& _battlefield;
    FireShot _fireShot;
    UnitServiceSettings* _settings = nullptr;

    bool _isHealthOverridden = false;
    float _healthOverrideValue = 0.0f;
    bool _isSpeedOverridden = false;
    float _speedOverrideValue = 0.0f;
    bool _isPushPowerOverridden = false;
    float _pushPowerOverrideValue = 0.0f;
    bool _isUnitSpawnerTierOverridden = false;
    int _indexOfUnitSpawnerTierOverridden = 0;
    // Player shots under overrides use copies of the tier row. One copy serves
    // every shot until an override changes; old copies stay for the whole run
    // because the units shot with them keep pointing at their model.
    std::vector<std::vector<std::unique_ptr<Units::Runtime::UnitModel>>> _overriddenRows;
    bool _overriddenRowStale = true;
};

}  // namespace Vosk::Services::Runtime
