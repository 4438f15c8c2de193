/*
 * Loads the HUD's template name from its record and reports a failure when it is empty.
 */
#include "features/UI/HUDUIViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::UI::Runtime {

void HUDUIViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("Template", _template);
    if (_template.empty()) reader.Fail("Template", "names no template");
}

}  // namespace Vosk::UI::Runtime
