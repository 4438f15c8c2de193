#pragma once
#include <vector>

#include "vosk/engine/Mesh.h"
#include "vosk/engine/Renderer.h"

namespace Vosk::Engine {

// Draws one of the shared primitive meshes at its transform, once per material
// in its list. The window backend draws all of them instanced.
class MeshRenderer : public Renderer {
public:
    MeshRenderer();
    explicit MeshRenderer(MeshKind mesh, std::shared_ptr<Material> material = nullptr);
    ~MeshRenderer() override;

    // Every mesh renderer alive, in creation order.
    static const std::vector<MeshRenderer*>& All();

    MeshKind mesh = MeshKind::Box;
};

}  // namespace Vosk::Engine
