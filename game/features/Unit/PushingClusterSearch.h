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
// allocates nothing. The search runs on the grid's own order (each unit's
// slot): the units of a cell and each of their coordinates lie side by side,
// and the test of a neighbour takes no branch, since whether a unit next door
// is in reach is as good as random.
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
    // A unit as the grid holds it.
    struct Slot {
        glm::vec3 position;
        int unit;
    };

    void BuildGrid(const std::vector<glm::vec3>& positions, const std::vector<std::uint8_t>& eligible);
    bool ChooseCellSize(const std::vector<glm::vec3>& positions, const std::vector<std::uint8_t>& eligible);
    int CellOf(const glm::vec3& position) const;
    void EnqueueNeighbours(int slot);
    // Sorts the first `count` of the batch by field index.
    void SortBatch(std::size_t count);

    // In double, so that lanes of any extent never put two units in reach of each other more than a cell apart.
    double _inverseCellSize = 1.0;
    double _minX = 0.0;
    double _minZ = 0.0;
    int _columns = 0;
    int _rows = 0;
    int _cells = 0;
    // Eligible units grouped by cell (counting sort, so each cell keeps field
    // order); those at no finite position come last, in a cell of their own
    // that is no one's neighbour.
    std::vector<int> _cellStart;
    std::vector<Slot> _slots;
    // Per slot, one coordinate each. A queued slot's x is NaN, so that it is
    // never in reach again: the scan needs no look at the state.
    std::vector<float> _xs;
    std::vector<float> _ys;
    std::vector<float> _zs;
    // Per slot: its cell's column and row, so that finding the neighbourhood
    // takes no division; the row is `_rows` for a unit at no finite position.
    struct Place {
        int column;
        int row;
    };
    std::vector<Place> _placeOfSlot;
    // Per field index: its slot, or -1 for a unit that takes no part.
    std::vector<int> _slotOfUnit;
    // Per slot: whether a contact already queued it (a contact may be listed twice).
    std::vector<std::uint8_t> _state;
    // Slots in the order they were queued.
    std::vector<int> _queue;
    // The slots of the neighbours one unit just found.
    std::vector<int> _batch;
    std::vector<glm::vec3> _positions;
    std::vector<std::uint8_t> _eligible;
    std::vector<int> _clusterIndices;
};

}  // namespace Vosk::Units::Runtime
