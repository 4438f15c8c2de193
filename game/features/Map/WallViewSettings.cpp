#include "features/Map/WallViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Maps::Runtime {

void WallViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_speedMultiplier", _speedMultiplier);
    reader.Field("_maxPositionDelta", _maxPositionDelta);
    reader.Field("_pushPowerDeadZone", _pushPowerDeadZone);
    reader.Colour("_wallColorWhenPlayerIsPushing", _wallColorWhenPlayerIsPushing);
    reader.Colour("_wallColorWhenEnemyIsPushing", _wallColorWhenEnemyIsPushing);
    reader.Colour("_textColorWhenPlayerIsPushing", _textColorWhenPlayerIsPushing);
    reader.Colour("_textColorWhenEnemyIsPushing", _textColorWhenEnemyIsPushing);
    if (_maxPositionDelta < 0.0f) reader.Fail("_maxPositionDelta", "must not be negative");
}

}  // namespace Vosk::Maps::Runtime
