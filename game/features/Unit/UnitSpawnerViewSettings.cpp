/*
 * Reads the cannon's movement values, then reports those that would break the view's random turns
 * or its clamp.
 */
#include "features/Unit/UnitSpawnerViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Units::Runtime {

void UnitSpawnerViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_movementSpeed", _movementSpeed);
    reader.Field("_perFrameTurnChance", _perFrameTurnChance);
    reader.Field("_afterTurnMinMaxDelay", _afterTurnMinMaxDelay);
    reader.Field("_maxXPosition", _maxXPosition);
    if (!(_perFrameTurnChance >= 0.0f && _perFrameTurnChance <= 1.0f)) {
        reader.Fail("_perFrameTurnChance", "must be within 0..1");
    }
    // Equal bounds pass and give a fixed delay.
    if (!(_afterTurnMinMaxDelay.x <= _afterTurnMinMaxDelay.y)) {
        reader.Fail("_afterTurnMinMaxDelay", "the minimum must not exceed the maximum");
    }
    // The view clamps x to -max..max, and std::clamp needs the lower bound not to exceed the
    // upper.
    if (!(_maxXPosition >= 0.0f)) reader.Fail("_maxXPosition", "must not be negative");
}

}  // namespace Vosk::Units::Runtime
