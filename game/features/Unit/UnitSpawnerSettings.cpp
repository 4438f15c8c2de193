#include "features/Unit/UnitSpawnerSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Units::Runtime {

void UnitSpawnerSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.PositiveField("_spawnTime", _spawnTime);
    reader.Field("_grandeUnitFrequency", _grandeUnitFrequency);
    reader.Field("_everyXFlowSpentDecreasesSpawnTimeByY", _everyXFlowSpentDecreasesSpawnTimeByY);
    if (_grandeUnitFrequency < 1) reader.Fail("_grandeUnitFrequency", "must be at least 1");
    // With x at 0 or below, a single payment would never be used up.
    if (!(_everyXFlowSpentDecreasesSpawnTimeByY.x > 0.0f)) {
        reader.Fail("_everyXFlowSpentDecreasesSpawnTimeByY", "x must be above 0");
    }
}

}  // namespace Vosk::Units::Runtime
