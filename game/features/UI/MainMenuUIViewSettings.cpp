/*
 * Reads the template name and the two footer sprite names from the record; only an empty template
 * name is reported as a failure.
 */
#include "features/UI/MainMenuUIViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::UI::Runtime {

void MainMenuUIViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("Template", _template);
    reader.Field("FooterButtonSelectedSprite", _footerButtonSelectedSprite);
    reader.Field("FooterButtonUnselectedSprite", _footerButtonUnselectedSprite);
    if (_template.empty()) reader.Fail("Template", "names no template");
}

}  // namespace Vosk::UI::Runtime
