#include "features/Unit/UnitModel.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Units::Runtime {

void UnitModel::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_id", _id);
    reader.Field("_tier", _tier);
    reader.Field("_template", _template);
    reader.Field("_isEnemy", _isEnemy);
    // A unit born with no health would count as dead from its first frame.
    reader.PositiveField("_health", _health);
    reader.NotNegativeField("_movementSpeed", _movementSpeed);
    reader.NotNegativeField("_pushPower", _pushPower);
    reader.Field("_name", _name);
    reader.Field("_icon", _icon);
    if (_template.empty()) reader.Fail("_template", "names no unit view template");
}

}  // namespace Vosk::Units::Runtime
