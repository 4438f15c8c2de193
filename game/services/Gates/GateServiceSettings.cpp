/*
 * Reads the gate tuning from a config record and then reports settings the gate service could not
 * work with. The checks come last because they judge the values just read.
 */
#include "services/Gates/GateServiceSettings.h"

#include "core/Config/RecordReader.h"
#include "features/Gates/GateLook.h"
#include "features/Gates/GateModel.h"
#include "features/Gates/GateViewSettings.h"
#include "features/Gates/GridCellSettings.h"

namespace Vosk::Services::Runtime {

void GateServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Record("_gateViewSettings", _gateViewSettings);
    reader.Record("_gridCellSettings", _gridCellSettings);
    reader.Records("_models", _models);
    reader.Records("_gateLooks", _gateLooks);
    reader.Field("_gateBuildArea", _gateBuildArea);
    // A squared distance, compared as it is with squared cell distances: 9 reaches 3 world units.
    reader.Field("_mouseCellMaxSqrWorldDistance", _mouseCellMaxSqrWorldDistance);
    reader.Field("_minMaxUnitSpawnOffset", _minMaxUnitSpawnOffset);
    reader.Field("_gateDragScreenOffset", _gateDragScreenOffset);
    if (!_gateViewSettings) reader.Fail("_gateViewSettings", "names no record");
    if (!_gridCellSettings) reader.Fail("_gridCellSettings", "names no record");
    // The pair serves as lower and upper bound of a random offset. Equal values pass and give a
    // fixed offset; 1 and -1 fail.
    if (_minMaxUnitSpawnOffset.x > _minMaxUnitSpawnOffset.y)
        reader.Fail("_minMaxUnitSpawnOffset", "the minimum is above the maximum");
}

}  // namespace Vosk::Services::Runtime
