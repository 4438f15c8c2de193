#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace Vosk::Units::Runtime {

class Unit;

// Finds the units chained to the wall-contact units, each within reach of the
// next, in exactly the order of the plain walk that compares every taken unit
// with every unit on the field: the first taken are the contact units, and the
// neighbours found from one taken unit are queued in field order.
//
// A uniform grid over the positions replaces the all-pairs walk. It is rebuilt
// for every search into buffers that only ever grow, so once warm a search
// allocates nothing.
class PushingClusterSearch {
public:
    // Two units within this squared distance of each other are chained.
    static constexpr float SQR_REACH = 1.1f;

    // `positions[i]` and `eligible[i]` (alive with a view) describe the i-th
    // unit of the field list; `contacts` are field indices in field order.
    // `cluster` receives field indices in the order they were taken.
    void Find(const std::vector<glm::vec3>& positions, const std::vector<std::uint8_t>& eligible,
              const std::vector<int>& contacts, std::vector<int>& cluster);
    // Room for `units` on the field, so that searches up to that many never allocate.
    void Reserve(std::size_t units);
    // The same over the field list itself: a unit takes part while it is alive
    // with a view, at its view's position.
    void Find(const std::vector<Unit*>& all, const std::vector<int>& contacts, std::vector<Unit*>& cluster);

private:
    void BuildGrid(const std::vector<glm::vec3>& positions, const std::vector<std::uint8_t>& eligible);
    bool ChooseCellSize(const std::vector<glm::vec3>& positions, const std::vector<std::uint8_t>& eligible);
    int CellOf(const glm::vec3& position) const;
    void EnqueueNeighbours(int unit, const std::vector<glm::vec3>& positions);
    void SortBatch();

    // In double, so that lanes of any extent never put two units in reach of each other more than a cell apart.
    double _inverseCellSize = 1.0;
    double _minX = 0.0;
    double _minZ = 0.0;
    int _columns = 0;
    int _rows = 0;
    // Field indices grouped by cell (counting sort, so each cell keeps field order).
    std::vector<int> _cellStart;
    std::vector<int> _cellItems;
    std::vector<glm::vec3> _cellPositions;
    std::vector<int> _cellOfUnit;
    // 0 = free, 1 = queued, 2 = taken.
    std::vector<std::uint8_t> _state;
    std::vector<int> _queue;
    std::vector<int> _batch;
    std::vector<glm::vec3> _positions;
    std::vector<std::uint8_t> _eligible;
    std::vector<int> _clusterIndices;
};

}  // namespace Vosk::Units::Runtime
