/*
 * Fills the effect's settings from its record and reports an empty template name or a negative
 * pool size; zero is accepted.
 */
#include "features/UI/CantAffordEffectUIViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::UI::Runtime {

void CantAffordEffectUIViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("Template", _template);
    reader.Field("PoolSize", _poolSize);
    if (_template.empty()) reader.Fail("Template", "names no template");
    if (_poolSize < 0) reader.Fail("PoolSize", "must not be negative");
}

}  // namespace Vosk::UI::Runtime
