#pragma once
#include <glm/glm.hpp>

#include "vosk/engine/Mesh.h"

namespace Vosk::Core::Runtime {
class RecordReader;
}

namespace Vosk::Vfx::Runtime {

// A flat or solid shape of an effect template: a highlight square, a scorch mark.
struct VfxMeshPart {
    void Read(Core::Runtime::RecordReader& reader);

    Engine::MeshKind mesh = Engine::MeshKind::Quad;
    glm::vec4 color{1.0f};
    glm::vec3 offset{0.0f};
    // Euler degrees.
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
};

}  // namespace Vosk::Vfx::Runtime
