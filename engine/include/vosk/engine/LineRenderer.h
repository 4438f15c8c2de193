#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Renderer.h"

namespace Vosk::Engine {

// A polyline drawn as a ribbon of `width` world units that turns to face the
// camera. Its colour is `color` × the material's "_Color" (an Unlit material
// when none is set), so a view can tint the line through its material.
class LineRenderer : public Renderer {
public:
    LineRenderer();
    ~LineRenderer() override;

    static const std::vector<LineRenderer*>& All();

    const std::vector<glm::vec3>& Positions() const { return _positions; }
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // Growing keeps the old points; new ones start at the origin.
    void SetPositionCount(int count);
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::vector<glm::vec3> positions) { _positions = std::move(positions); }
    // The points in world space, whichever space they were given in.
    std::vector<glm::vec3> WorldPositions() const;

    float width = 0.1f;
    glm::vec4 color{1.0f};
    bool loop = false;
    // False: the points are in the object's own space and travel with it.
    bool useWorldSpace = true;

private:
    std::vector<glm::vec3> _positions;
};

}  // namespace Vosk::Engine
