/*
 * Manages a renderer's material slots, which hold shared materials until material() or materials()
 * is called. Those accessors swap each slot they touch for a private copy, and _owned remembers
 * which copies belong to this renderer.
 */
#include "vosk/engine/Renderer.h"

#include <algorithm>

namespace Vosk::Engine {
namespace {
// Lets the accessors return a reference even when there are no slots.
const std::shared_ptr<Material> NO_MATERIAL;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    return _materials.empty() ? NO_MATERIAL : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
    } else {
        _materials.front() = std::move(material);
    }
    ForgetUnlisted();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    ForgetUnlisted();
}

void Renderer::SetSharedMaterials(std::initializer_list<std::shared_ptr<Material>> materials) {
    _materials.assign(materials);
    ForgetUnlisted();
}

void Renderer::ForgetUnlisted() {
    // _owned holds bare pointers, so a replaced copy must be dropped: a later material at the same
    // address would otherwise pass for an owned one and be changed without copying.
    std::erase_if(_owned, [this](const Material* m) {
        return std::none_of(_materials.begin(), _materials.end(), [m](const auto& p) { return p.get() == m; });
    });
}

const std::shared_ptr<Material>& Renderer::material() {
    if (_materials.empty()) return NO_MATERIAL;
    MakeOwn(0);
    return _materials.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < _materials.size(); ++i) MakeOwn(i);
    return _materials;
}

void Renderer::MakeOwn(std::size_t slot) {
    std::shared_ptr<Material>& m = _materials[slot];
    // Empty slots stay empty, and an owned copy is reused, so repeated calls return the same
    // instance.
    if (!m || std::find(_owned.begin(), _owned.end(), m.get()) != _owned.end()) return;
    auto instance = std::make_shared<Material>(*m);
    instance->SetName(m->Name() + " (Instance)");
    m = std::move(instance);
    _owned.push_back(m.get());
}

}  // namespace Vosk::Engine
