/*
 * Fills the template names and the looks from a config record, pairing enum values with field
 * names by position.
 */
#include "services/Vfx/VfxServiceSettings.h"

#include "core/Config/RecordReader.h"
#include "features/Vfx/VfxLook.h"

namespace Vosk::Services::Runtime {

void VfxServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    for (std::size_t i = 0; i < TEMPLATE_COUNT; ++i) reader.Field(TEMPLATE_FIELDS[i], _templates[i]);
    reader.Records("_looks", _looks);
}

}  // namespace Vosk::Services::Runtime
