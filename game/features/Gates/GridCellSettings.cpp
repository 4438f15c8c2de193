/*
 * Loads the scale, height, shader name and side colours of the taken-cell marker, and reports an
 * empty shader name.
 */
#include "features/Gates/GridCellSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Gates::Runtime {

void GridCellSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.PositiveField("_size", _size);
    reader.Field("_yPosition", _yPosition);
    reader.Field("_material", _material);
    reader.Colour("_playerColor", _playerColor);
    reader.Colour("_enemyColor", _enemyColor);
    if (_material.empty()) reader.Fail("_material", "names no shader");
}

}  // namespace Vosk::Gates::Runtime
