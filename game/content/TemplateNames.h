#pragma once

// The names under which the lane's templates are registered. The map template places
// the cannons by name, so the map and the battle can each build their own templates
// without including each other's builders.
namespace Vosk::Content::Runtime {

// The whole battlefield: ground, wall with its finish lines, both gate grids, the ground
// highlight, the environments, the percentage texts and the two cannons.
inline constexpr const char* PFB_MAP_00 = "PFB_Map_00";

// One cannon each; the object carries a UnitSpawnerView. The map creates them as its
// children at the positions of its layout record, the opponent's turned to face -z.
inline constexpr const char* PFB_UNIT_SPAWNER_PLAYER = "PFB_UnitSpawner_Player";
inline constexpr const char* PFB_UNIT_SPAWNER_ENEMY = "PFB_UnitSpawner_Enemy";

}  // namespace Vosk::Content::Runtime
