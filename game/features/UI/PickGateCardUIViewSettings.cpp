/*
 * Reads the two cell colours by field name into members that start out as white and opaque grey.
 */
#include "features/UI/PickGateCardUIViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::UI::Runtime {

void PickGateCardUIViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Colour("CellImageColorAvailable", _cellImageColorAvailable);
    reader.Colour("CellImageColorUnavailable", _cellImageColorUnavailable);
}

}  // namespace Vosk::UI::Runtime
