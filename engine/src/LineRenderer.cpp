/*
 * Stores the points of a line and lists the existing lines in a registry that the constructor and
 * destructor maintain. Points are kept as given and turned into world space only on request.
 */
#include "vosk/engine/LineRenderer.h"

#include <algorithm>

#include "vosk/engine/Transform.h"

namespace Vosk::Engine {
namespace {
std::vector<LineRenderer*>& Registry() {
    static std::vector<LineRenderer*> all;
    return all;
}
}  // namespace

LineRenderer::LineRenderer() {
    SetSharedMaterial(std::make_shared<Material>("Unlit", "Line"));
    Registry().push_back(this);
}

LineRenderer::~LineRenderer() { std::erase(Registry(), this); }

// This is the live list: creating or destroying a line while walking it breaks the walk.
const std::vector<LineRenderer*>& LineRenderer::All() { return Registry(); }

// A negative count empties the line. Growing adds points at zero, shrinking drops the last ones.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(std::max(0, count)), glm::vec3(0.0f)); }

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    // An index out of range is ignored, so the count must be set first.
    if (index >= 0 && index < PositionCount()) _positions[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? _positions[static_cast<std::size_t>(index)] : glm::vec3(0.0f);
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return _positions;
    std::vector<glm::vec3> world;
    world.reserve(_positions.size());
    for (const glm::vec3& p : _positions) world.push_back(transform().TransformPoint(p));
    return world;
}

}  // namespace Vosk::Engine
