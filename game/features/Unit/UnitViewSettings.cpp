#include "features/Unit/UnitViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Units::Runtime {

void UnitViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_blinkDuration", _blinkDuration);
    reader.Field("_initialHeadScale", _initialHeadScale);
    reader.Field("_finalHeadScale", _finalHeadScale);
    reader.Field("_healthGateScaleMultiplier", _healthGateScaleMultiplier);
    if (!(_blinkDuration >= 0.0f)) reader.Fail("_blinkDuration", "must not be negative");
    // A multiplier of 0 or less would shrink a healed unit to nothing or turn it inside out.
    if (!(_healthGateScaleMultiplier > 0.0f)) reader.Fail("_healthGateScaleMultiplier", "must be above 0");
}

}  // namespace Vosk::Units::Runtime
