/*
 * Maps each effect the game can ask for to the name of the template that draws it. One enum serves
 * as index into both the table of record field names and the array of loaded names, so Read can
 * fill the array in a plain loop and Get is a single lookup. The looks are loaded beside them, and
 * VfxService registers those before it spawns by name.
 */
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Vfx::Runtime {
class VfxLook;
}

namespace Vosk::Services::Runtime {

// Designer tuning of VfxService, asset "CFG_VfxServiceSettings": the twenty
// effect templates it spawns by name, and the looks those templates are built from.
class VfxServiceSettings : public Core::Runtime::ConfigRecord {
public:
    // Unscoped and based on std::size_t, so a value can index the arrays without a cast.
    enum Template : std::size_t {
        YOUR_UNIT_SPAWNED, YOUR_BIG_UNIT_SPAWNED, ENEMY_UNIT_SPAWNED, ENEMY_BIG_UNIT_SPAWNED,
        YOUR_UNIT_DIED_SPLASH, YOUR_UNIT_DIED, ENEMY_UNIT_DIED_SPLASH, ENEMY_UNIT_DIED, BOMB_EXPLODE,
        UNIT_SPEED_UP, GATE_SPAWN, UNIT_MULTIPLIED, METEOR_EXPLODED, CANNON_SHOOT, UNIT_HEAL_UP,
        SNIPER_EXPLOSION, UNIT_SPAWNER_OVERCLOCK, UNIT_RANK_UP, TUTORIAL_STEP_SQUARE, TUTORIAL_STEP_CIRCLE,
        // Must stay last: its value is the number of templates above it, 20, and it sizes both
        // arrays.
        TEMPLATE_COUNT
    };
    // Must follow the enum's order exactly. BOMB_EXPLODE is 8, so the ninth name here is the field
    // it loads from; swapping two names would swap two effects with no error. A missing name still
    // compiles and leaves a null pointer at the end, while one too many does not compile.
    static constexpr std::array<const char*, TEMPLATE_COUNT> TEMPLATE_FIELDS = {
        "_yourUnitSpawnedVfxViewTemplate",      "_yourBigUnitSpawnedVfxViewTemplate",
        "_enemyUnitSpawnedVfxViewTemplate",     "_enemyBigUnitSpawnedVfxViewTemplate",
        "_yourUnitDiedSplashVfxViewTemplate",   "_yourUnitDiedVfxViewTemplate",
        "_enemyUnitDiedSplashVfxViewTemplate",  "_enemyUnitDiedVfxViewTemplate",
        "_bombExplodeVfxViewTemplate",          "_unitSpeedUpVfxViewTemplate",
        "_gateSpawnVfxViewTemplate",            "_unitMultipliedVfxViewTemplate",
        "_meteorExplodedVfxViewTemplate",       "_cannonShootVfxViewTemplate",
        "_unitHealUpVfxViewTemplate",           "_sniperExplosionVfxViewTemplate",
        "_unitSpawnerOverclockVfxViewTemplate", "_unitRankUpVfxViewTemplate",
        "_tutorialStepSquareVfxViewTemplate",   "_tutorialStepCircleVfxViewTemplate",
    };

    void Read(Core::Runtime::RecordReader& reader) override;

    // The index is not checked, so TEMPLATE_COUNT itself must not be passed. The reference points
    // into this record and lasts only as long as it does.
    const std::string& Get(Template which) const { return _templates[which]; }
    const std::vector<Vfx::Runtime::VfxLook*>& Looks() const { return _looks; }

    // The named getters from here on all forward to Get, so they need no storage of their own.
    const std::string& YourUnitSpawnedVfxViewTemplate() const { return Get(YOUR_UNIT_SPAWNED); }
    const std::string& YourBigUnitSpawnedVfxViewTemplate() const { return Get(YOUR_BIG_UNIT_SPAWNED); }
    const std::string& EnemyUnitSpawnedVfxViewTemplate() const { return Get(ENEMY_UNIT_SPAWNED); }
    const std::string& EnemyBigUnitSpawnedVfxViewTemplate() const { return Get(ENEMY_BIG_UNIT_SPAWNED); }
    const std::string& YourUnitDiedSplashVfxViewTemplate() const { return Get(YOUR_UNIT_DIED_SPLASH); }
    const std::string& YourUnitDiedVfxViewTemplate() const { return Get(YOUR_UNIT_DIED); }
    const std::string& EnemyUnitDiedSplashVfxViewTemplate() const { return Get(ENEMY_UNIT_DIED_SPLASH); }
    const std::string& EnemyUnitDiedVfxViewTemplate() const { return Get(ENEMY_UNIT_DIED); }
    const std::string& BombExplodeVfxViewTemplate() const { return Get(BOMB_EXPLODE); }
    const std::string& UnitSpeedUpVfxViewTemplate() const { return Get(UNIT_SPEED_UP); }
    const std::string& GateSpawnVfxViewTemplate() const { return Get(GATE_SPAWN); }
    const std::string& UnitMultipliedVfxViewTemplate() const { return Get(UNIT_MULTIPLIED); }
    const std::string& MeteorExplodedVfxViewTemplate() const { return Get(METEOR_EXPLODED); }
    const std::string& CannonShootVfxViewTemplate() const { return Get(CANNON_SHOOT); }
    const std::string& UnitHealUpVfxViewTemplate() const { return Get(UNIT_HEAL_UP); }
    const std::string& SniperExplosionVfxViewTemplate() const { return Get(SNIPER_EXPLOSION); }
    const std::string& UnitSpawnerOverclockVfxViewTemplate() const { return Get(UNIT_SPAWNER_OVERCLOCK); }
    const std::string& UnitRankUpVfxViewTemplate() const { return Get(UNIT_RANK_UP); }
    const std::string& TutorialStepSquareVfxViewTemplate() const { return Get(TUTORIAL_STEP_SQUARE); }
    const std::string& TutorialStepCircleVfxViewTemplate() const { return Get(TUTORIAL_STEP_CIRCLE); }

private:
    // The names are empty strings until Read has run.
    std::array<std::string, TEMPLATE_COUNT> _templates;
    std::vector<Vfx::Runtime::VfxLook*> _looks;
};

}  // namespace Vosk::Services::Runtime
