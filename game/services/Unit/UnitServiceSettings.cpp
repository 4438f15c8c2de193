/*
 * Fills the settings object from its config record and then rejects values the game cannot use.
 * Each string is both the key looked up and the name given in a failure, so renaming one means
 * changing the config data and both uses here.
 */
#include "services/Unit/UnitServiceSettings.h"

#include "core/Config/RecordReader.h"
#include "features/Unit/CannonLook.h"
#include "features/Unit/UnitLook.h"
#include "features/Unit/UnitSettings.h"
#include "features/Unit/UnitSpawnerSettings.h"
#include "features/Unit/UnitSpawnerViewSettings.h"
#include "features/Unit/UnitViewSettings.h"

namespace Vosk::Services::Runtime {

void UnitServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Record("_unitSettings", _unitSettings);
    reader.Record("_unitSpawnerSettings", _unitSpawnerSettings);
    reader.Record("_unitViewSettings", _unitViewSettings);
    reader.Record("_unitSpawnerViewSettings", _unitSpawnerViewSettings);
    reader.Field("_initialPoolSize", _initialPoolSize);
    reader.Field("_maxPerFramePositionDelta", _maxPerFramePositionDelta);
    reader.Records("_unitLooks", _unitLooks);
    reader.Records("_cannonLooks", _cannonLooks);
    // The checks test the members, so they have to come after the reads that fill them.
    if (!_unitSettings) reader.Fail("_unitSettings", "names no unit settings record");
    if (!_unitSpawnerSettings) reader.Fail("_unitSpawnerSettings", "names no cannon settings record");
    if (!_unitViewSettings) reader.Fail("_unitViewSettings", "names no unit view settings record");
    if (!_unitSpawnerViewSettings) reader.Fail("_unitSpawnerViewSettings", "names no cannon view settings record");
    if (_initialPoolSize < 0) reader.Fail("_initialPoolSize", "must not be negative");
    // Written as a negated comparison so that NaN fails too: NaN < 0 is false and would slip
    // through, whereas !(NaN >= 0) is true. Zero passes.
    if (!(_maxPerFramePositionDelta >= 0.0f)) reader.Fail("_maxPerFramePositionDelta", "must not be negative");
}

}  // namespace Vosk::Services::Runtime
