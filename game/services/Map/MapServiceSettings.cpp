/*
 * Fills the map settings from a config record in two passes: first every field is read, then each
 * one that stayed empty is reported to the reader under its own key.
 */
#include "services/Map/MapServiceSettings.h"

#include "core/Config/RecordReader.h"
#include "features/Map/HighlightedGroundViewSettings.h"
#include "features/Map/MapModel.h"
#include "features/Map/MapSettings.h"
#include "features/Map/MapViewSettings.h"
#include "features/Map/WallViewSettings.h"

namespace Vosk::Services::Runtime {

void MapServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Records("_models", _models);
    reader.Record("_mapSettings", _mapSettings);
    reader.Record("_mapViewSettings", _mapViewSettings);
    reader.Record("_wallViewSettings", _wallViewSettings);
    reader.Record("_highlightedGroundViewSettings", _highlightedGroundViewSettings);
    // The checks stand after all the reads and do not depend on each other. A record with maps but
    // no wall view fails under "_wallViewSettings" alone.
    if (_models.empty()) reader.Fail("_models", "needs at least one map");
    if (!_mapSettings) reader.Fail("_mapSettings", "names no record");
    if (!_mapViewSettings) reader.Fail("_mapViewSettings", "names no record");
    if (!_wallViewSettings) reader.Fail("_wallViewSettings", "names no record");
    if (!_highlightedGroundViewSettings) reader.Fail("_highlightedGroundViewSettings", "names no record");
}

}  // namespace Vosk::Services::Runtime
