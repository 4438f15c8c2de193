/*
 * Reads how the wall moves and which colours it shows, passing the three movement numbers through
 * the reader's call for values that are not negative.
 */
#include "features/Map/WallViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Maps::Runtime {

void WallViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.NotNegativeField("_speedMultiplier", _speedMultiplier);
    // WallView clamps between minus and plus this value, so a negative one would put the bounds in
    // the wrong order.
    reader.NotNegativeField("_maxPositionDelta", _maxPositionDelta);
    reader.NotNegativeField("_pushPowerDeadZone", _pushPowerDeadZone);
    reader.Colour("_wallColorWhenPlayerIsPushing", _wallColorWhenPlayerIsPushing);
    reader.Colour("_wallColorWhenEnemyIsPushing", _wallColorWhenEnemyIsPushing);
    reader.Colour("_textColorWhenPlayerIsPushing", _textColorWhenPlayerIsPushing);
    reader.Colour("_textColorWhenEnemyIsPushing", _textColorWhenEnemyIsPushing);
}

}  // namespace Vosk::Maps::Runtime
