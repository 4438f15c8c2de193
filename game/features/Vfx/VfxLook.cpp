/*
 * Fills an effect template's build recipe from its config record and reports a record whose
 * template name is empty.
 */
#include "features/Vfx/VfxLook.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Vfx::Runtime {

void VfxLook::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_template", _template);
    reader.Structs("_particles", _particles);
    reader.Structs("_meshes", _meshes);
    if (_template.empty()) reader.Fail("_template", "must name the template");
}

}  // namespace Vosk::Vfx::Runtime
