#include "features/Unit/UnitModel.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Units::Runtime {

void UnitModel::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_id", _id);
    reader.Field("_tier", _tier);
    reader.Field("_template", _template);
    reader.Field("_isEnemy", _isEnemy);
    reader.Field("_health", _health);
    reader.Field("_movementSpeed", _movementSpeed);
    reader.Field("_pushPower", _pushPower);
    reader.Field("_name", _name);
    reader.Field("_icon", _icon);
    if (_template.empty()) reader.Fail("_template", "names no unit view template");
    // A unit born with no health would count as dead from its first frame.
    if (!(_health > 0.0f)) reader.Fail("_health", "must be above 0");
    if (!(_movementSpeed >= 0.0f)) reader.Fail("_movementSpeed", "must not be negative");
}

}  // namespace Vosk::Units::Runtime
