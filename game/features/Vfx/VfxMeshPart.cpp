/*
 * Reads one shape of an effect template, turning the mesh name in the record into the engine's
 * mesh kind.
 */
#include "features/Vfx/VfxMeshPart.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Vfx::Runtime {

void VfxMeshPart::Read(Core::Runtime::RecordReader& reader) {
    using Engine::MeshKind;
    // A further mesh kind needs a row here before a record can name it.
    reader.Enum("_mesh", mesh,
                {{"Box", MeshKind::Box}, {"Sphere", MeshKind::Sphere}, {"Capsule", MeshKind::Capsule},
                 {"Cylinder", MeshKind::Cylinder}, {"Cone", MeshKind::Cone}, {"Plane", MeshKind::Plane},
                 {"Quad", MeshKind::Quad}});
    reader.Colour("_color", color);
    reader.Field("_offset", offset);
    reader.Field("_rotation", rotation);
    reader.Field("_scale", scale);
}

}  // namespace Vosk::Vfx::Runtime
