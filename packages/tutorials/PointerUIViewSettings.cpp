/*
 * Reads the hand's template name and its two icons from a record, and reports a failure when the
 * template name is empty.
 */
#include "tutorials/PointerUIViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Tutorials::Runtime {

void PointerUIViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_template", _template);
    reader.Field("_pointerIcon", _pointerIcon);
    reader.Field("_pointerClickedIcon", _pointerClickedIcon);
    if (_template.empty()) reader.Fail("_template", "names no template");
}

}  // namespace Vosk::Tutorials::Runtime
