#pragma once
#include <vector>

namespace Vosk::Units::Runtime {
class CannonLook;
class UnitLook;
}  // namespace Vosk::Units::Runtime

namespace Vosk::Content::Runtime {

// Registers one unit view template per unit look and one cannon template per
// cannon look, under the looks' template names. Call once at start, after the
// configuration is loaded; the records must outlive the templates.
void RegisterUnitTemplates(const std::vector<Units::Runtime::UnitLook*>& unitLooks,
                           const std::vector<Units::Runtime::CannonLook*>& cannonLooks);

}  // namespace Vosk::Content::Runtime
