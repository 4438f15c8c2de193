/*
 * Keeps a program-wide list of the living mesh renderers: constructors add the object, the
 * destructor removes it, and All exposes the live list, which changes as renderers come and go.
 */
#include "vosk/engine/MeshRenderer.h"

#include <algorithm>

namespace Vosk::Engine {
namespace {
std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> all;
    return all;
}
}  // namespace

MeshRenderer::MeshRenderer() { Registry().push_back(this); }

MeshRenderer::MeshRenderer(MeshKind kind, std::shared_ptr<Material> material) : mesh(kind) {
    // Without a material the slot list stays empty.
    if (material) SetSharedMaterial(std::move(material));
    Registry().push_back(this);
}

MeshRenderer::~MeshRenderer() { std::erase(Registry(), this); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Registry(); }

}  // namespace Vosk::Engine
