#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "vosk/engine/Component.h"
#include "vosk/engine/Material.h"

namespace Vosk::Engine {

// A component drawn with a list of materials. Materials are shared between
// renderers until one asks for its own: material() and materials() clone the
// shared material on first use, so changing the instance changes this
// renderer only, as in common engines.
class Renderer : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
    // An instance this renderer already owns stays owned when it is put back
    // in the list (the "first material plus an outline" case).
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The same, filling the list the renderer has: putting an outline on and
    // off again in play then does not allocate.
    void SetSharedMaterials(std::initializer_list<std::shared_ptr<Material>> materials);
    // Room for `count` materials, made before play so a list that grows later
    // (an outline put on) fills what is there.
    void ReserveSharedMaterials(std::size_t count) { _materials.reserve(count); }

    // This renderer's own instance of the first material (empty when the list
    // is empty).
    const std::shared_ptr<Material>& material();
    // Own instances of every material in the list.
    const std::vector<std::shared_ptr<Material>>& materials();

    int sortingOrder = 0;

private:
    void MakeOwn(std::size_t slot);
    void ForgetUnlisted();

    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<const Material*> _owned;
};

}  // namespace Vosk::Engine
