#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "SpatialGrid.h"

namespace Vosk::Engine {

// The carried pairs' boxes, one per shape, kept from step to step. Most
// shapes keep their box for many steps, so the grid over all of them is built
// only now and then; the boxes that moved since sit in a small grid of their
// own, rebuilt each step, and their stale copies in the large one are passed
// over. A probe finds the same boxes as a grid built over all of them anew.
class AnchorGrid {
public:
    struct Box {
        glm::vec3 min;
        glm::vec3 max;
        bool mover;
    };

    // Room for `shapes` boxes and `pairs` pairs, so steps with as many never allocate.
    void Reserve(std::size_t shapes, std::size_t pairs);
    // Builds the grid over `boxes`, each numbered by its place.
    void Build(const std::vector<Box>& boxes, float cellSize);
    // The boxes of `moved` changed in `boxes` since the last build or move.
    // Other shapes may have been added at the end, all of them among `moved`.
    void Move(const std::vector<Box>& boxes, const std::vector<std::uint32_t>& moved, float cellSize);
    // The numbering of the boxes changed: the next move builds anew.
    void Invalidate() { _valid = false; }
    // The grid over all boxes as last built; only good for pairs right after a build.
    SpatialGrid& Whole() { return _whole; }

    // Calls `visit(number)` for every box touching the box from `min` to `max`.
    template <class Visit>
    void ForEachTouching(const glm::vec3& min, const glm::vec3& max, Visit&& visit) const;
    glm::ivec2 CellOf(const glm::vec3& point) const { return _whole.CellOf(point); }
    SpatialGrid::Corners CellsOf(const glm::vec3& min, const glm::vec3& max) const {
        return _whole.CellsOf(min, max);
    }
    float CellSize() const { return _whole.CellSize(); }

private:
    float _cellSize = 0.0f;
    bool _valid = false;
    // How many boxes the whole grid holds.
    std::size_t _built = 0;
    SpatialGrid _whole;
    SpatialGrid _moved;
    // The shapes whose boxes moved since the whole grid was built, and a mark on each.
    std::vector<std::uint32_t> _movedShapes;
    std::vector<std::uint8_t> _isMoved;
};

template <class Visit>
void AnchorGrid::ForEachTouching(const glm::vec3& min, const glm::vec3& max, Visit&& visit) const {
    _whole.ForEachTouching(min, max, [&](int shape) {
        if (!_isMoved[static_cast<std::size_t>(shape)]) visit(shape);
    });
    _moved.ForEachTouching(min, max,
                           [&](int index) { visit(static_cast<int>(_movedShapes[static_cast<std::size_t>(index)])); });
}

}  // namespace Vosk::Engine
