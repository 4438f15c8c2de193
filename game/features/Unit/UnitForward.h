#pragma once

// Lets the service contracts name the battle's objects without pulling in their definitions.
namespace Vosk::Units::Runtime {

class Unit;
class UnitModel;
class UnitSpawner;
class UnitSpawnerView;

}  // namespace Vosk::Units::Runtime
