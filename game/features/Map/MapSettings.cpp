/*
 * Reads the one number of the map settings from its record.
 */
#include "features/Map/MapSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Maps::Runtime {

void MapSettings::Read(Core::Runtime::RecordReader& reader) { reader.Field("_test", _test); }

}  // namespace Vosk::Maps::Runtime
