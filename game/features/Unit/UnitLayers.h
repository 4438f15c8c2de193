#pragma once

namespace Vosk::Units::Runtime {

// Physics layers of the battle's bodies. Units of one side keep apart, so they queue
// behind the wall; the two sides' units pass through each other, as units do not
// fight. Cannons and units ignore each other: a unit leaves the muzzle inside its
// cannon's box, and a cannon turns on every solid it bumps into. A unit left on the
// field with no health blocks nobody.
inline constexpr int UNIT_LAYER = 8;
inline constexpr int CANNON_LAYER = 9;
inline constexpr int ENEMY_UNIT_LAYER = 10;
inline constexpr int FALLEN_UNIT_LAYER = 11;

// Sets the collision matrix above; call once before the first fight.
void IgnoreUnitCollisions();

}  // namespace Vosk::Units::Runtime
