/*
 * Reads a map's id, template name and layout, and fails a record without a template name, which
 * Map::Load needs.
 */
#include "features/Map/MapModel.h"

#include "core/Config/RecordReader.h"
#include "features/Map/MapLayout.h"

namespace Vosk::Maps::Runtime {

void MapModel::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_id", _id);
    reader.Field("_template", _template);
    reader.Record("_layout", _layout);
    if (_template.empty()) reader.Fail("_template", "names no template");
}

}  // namespace Vosk::Maps::Runtime
