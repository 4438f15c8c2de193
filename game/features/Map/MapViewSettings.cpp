/*
 * Reads the one number of the map view settings from its record.
 */
#include "features/Map/MapViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Maps::Runtime {

void MapViewSettings::Read(Core::Runtime::RecordReader& reader) { reader.Field("_test", _test); }

}  // namespace Vosk::Maps::Runtime
