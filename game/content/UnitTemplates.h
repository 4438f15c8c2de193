#pragma once
#include <vector>

namespace Vosk::Units::Runtime {
class CannonLook;
class UnitLook;
}  // namespace Vosk::Units::Runtime

namespace Vosk::Content::Runtime {

// Physics layers of the battle's bodies. Cannons and units ignore each other:
// a unit leaves the muzzle inside its cannon's box, and a cannon turns on
// every solid it bumps into.
inline constexpr int UNIT_LAYER = 8;
inline constexpr int CANNON_LAYER = 9;

// Registers one unit view template per unit look and one cannon template per
// cannon look, under the looks' template names. Call once at start, after the
// configuration is loaded; the records must outlive the templates.
void RegisterUnitTemplates(const std::vector<Units::Runtime::UnitLook*>& unitLooks,
                           const std::vector<Units::Runtime::CannonLook*>& cannonLooks);

}  // namespace Vosk::Content::Runtime
