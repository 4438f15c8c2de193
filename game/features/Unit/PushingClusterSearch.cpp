/*
 * Walks breadth first from the contact units to the units within reach of them, using a grid so
 * that each step looks only at nearby cells. The overload over units copies positions and
 * eligibility into index-aligned buffers and hands over to the index overload, which rebuilds the
 * grid, seeds the queue with the contacts and then takes units from its front. Each taken unit
 * appends its free neighbours at the back, sorted by field index. The grid must be built before
 * the walk, because both phases borrow _batch: first as write cursors, then as the list of
 * neighbours found.
 */
#include "features/Unit/PushingClusterSearch.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/norm.hpp>

#include "features/Unit/Unit.h"
#include "features/Unit/UnitView.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Units::Runtime {
namespace {

constexpr std::uint8_t FREE = 0;
constexpr std::uint8_t QUEUED = 1;
constexpr std::uint8_t TAKEN = 2;

// Wider than the reach (sqrt 1.1 ≈ 1.049), so two chained units are never more
// than one cell apart, rounding included.
constexpr double MIN_CELL_SIZE = 1.1;
// Widely scattered units get coarser cells rather than a huge, mostly empty grid.
constexpr double CELLS_PER_UNIT = 4.0;
// Keeps a few scattered units on the finest grid. Two units 50 apart on x need 46 columns of 1.1;
// the limit is 4 * 2 + 64 = 72, so the size stays, where a limit of 8 would have coarsened it.
constexpr double MIN_CELLS = 64.0;
// Below this a batch is sorted by insertion; it is almost always a handful.
constexpr std::size_t INSERTION_SORT_LIMIT = 32;

// NaN or infinity would spoil the bounds and has no valid conversion to a cell number, so such
// units stay off the grid. A contact unit with such a position can still be taken, but chains to
// nobody.
bool IsFinite(const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

// Every contact must be a valid index into both input lists, which must be equally long. The
// result is cleared first, so without contacts it comes back empty.
void PushingClusterSearch::Find(const std::vector<glm::vec3>& positions, const std::vector<std::uint8_t>& eligible,
                                const std::vector<int>& contacts, std::vector<int>& cluster) {
    cluster.clear();
    BuildGrid(positions, eligible);
    _state.assign(positions.size(), FREE);
    _queue.clear();
    // A unit queued twice is taken at its first place in the queue and skipped at
    // the second, so queueing it only once keeps the walk's order.
    for (int contact : contacts) {
        if (_state[static_cast<std::size_t>(contact)] != FREE) continue;
        _state[static_cast<std::size_t>(contact)] = QUEUED;
        _queue.push_back(contact);
    }
    // Goes by index because EnqueueNeighbours appends to the queue during the loop, which may move
    // its buffer.
    for (std::size_t head = 0; head < _queue.size(); ++head) {
        const int unit = _queue[head];
        const auto index = static_cast<std::size_t>(unit);
        // Eligibility matters here for the contacts alone: neighbours come from the grid, which
        // holds only eligible units.
        if (!eligible[index] || _state[index] == TAKEN) continue;
        _state[index] = TAKEN;
        cluster.push_back(unit);
        EnqueueNeighbours(unit, positions);
    }
}

// The grid never has more than 4 * units + 64 cells, and _cellStart needs one entry beyond them:
// 465 for 100 units. _batch gets the same room since it holds one cursor per cell while the grid
// is built.
void PushingClusterSearch::Reserve(std::size_t units) {
    const auto cells = static_cast<std::size_t>(CELLS_PER_UNIT * static_cast<double>(units) + MIN_CELLS) + 1;
    _cellStart.reserve(cells);
    _batch.reserve(cells);
    for (auto* buffer : {&_cellItems, &_cellOfUnit, &_queue, &_clusterIndices}) buffer->reserve(units);
    _state.reserve(units);
    _positions.reserve(units);
    _cellPositions.reserve(units);
    _eligible.reserve(units);
}

void PushingClusterSearch::Find(const std::vector<Unit*>& all, const std::vector<int>& contacts,
                                std::vector<Unit*>& cluster) {
    const std::size_t count = all.size();
    _positions.resize(count);
    _eligible.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const UnitView* view = all[i]->View();
        _eligible[i] = all[i]->IsAlive() && view;
        // An ineligible unit keeps whatever position its slot held before; the search tests
        // eligibility before it reads a position.
        if (_eligible[i]) _positions[i] = view->transform().Position();
    }
    Find(_positions, _eligible, contacts, _clusterIndices);
    cluster.clear();
    for (int index : _clusterIndices) cluster.push_back(all[static_cast<std::size_t>(index)]);
}

void PushingClusterSearch::BuildGrid(const std::vector<glm::vec3>& positions,
                                     const std::vector<std::uint8_t>& eligible) {
    const std::size_t count = positions.size();
    _cellOfUnit.assign(count, -1);
    _cellItems.resize(count);
    _cellPositions.resize(count);
    // With nobody to place, every unit keeps cell -1, so EnqueueNeighbours returns before it would
    // divide by zero columns.
    if (!ChooseCellSize(positions, eligible)) {
        _columns = _rows = 0;
        _cellStart.assign(1, 0);
        return;
    }
    const std::size_t cells = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    _cellStart.assign(cells + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (!eligible[i] || !IsFinite(positions[i])) continue;
        const int cell = CellOf(positions[i]);
        _cellOfUnit[i] = cell;
        // Counts one entry ahead, so that the running sum below turns counts into starts.
        ++_cellStart[static_cast<std::size_t>(cell) + 1];
    }
    // Cells holding 2, 0 and 1 units give 0, 2, 0, 1 before the sum and 0, 2, 2, 3 after it: cell
    // c owns the slots from _cellStart[c] up to, but not including, _cellStart[c + 1].
    for (std::size_t c = 0; c < cells; ++c) _cellStart[c + 1] += _cellStart[c];
    // Filling in field order keeps every cell sorted by field index.
    _batch.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        const int cell = _cellOfUnit[i];
        if (cell < 0) continue;
        // The cursors advance in a copy, so _cellStart still marks the cell borders for the walk.
        const auto slot = static_cast<std::size_t>(_batch[static_cast<std::size_t>(cell)]++);
        _cellItems[slot] = static_cast<int>(i);
        _cellPositions[slot] = positions[i];
    }
    _batch.clear();
}

// Doubles the cell size until the grid fits the limit. Two units 100 apart on x alone need 91
// columns at 1.1, over the limit of 72, so the size becomes 2.2 with 46 columns and one row.
// Larger cells never lose a neighbour; they only add candidates to compare.
bool PushingClusterSearch::ChooseCellSize(const std::vector<glm::vec3>& positions,
                                          const std::vector<std::uint8_t>& eligible) {
    double minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    std::size_t placed = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (!eligible[i] || !IsFinite(positions[i])) continue;
        const double x = positions[i].x, z = positions[i].z;
        // The first unit sets the bounds, so the zeros they start with never stretch the grid
        // towards the origin.
        if (placed++ == 0) {
            minX = maxX = x;
            minZ = maxZ = z;
            continue;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minZ = std::min(minZ, z);
        maxZ = std::max(maxZ, z);
    }
    if (placed == 0) return false;
    const double maxCells = CELLS_PER_UNIT * static_cast<double>(placed) + MIN_CELLS;
    double size = MIN_CELL_SIZE;
    double columns = std::floor((maxX - minX) / size) + 1.0;
    double rows = std::floor((maxZ - minZ) / size) + 1.0;
    while (columns * rows > maxCells) {
        size *= 2.0;
        columns = std::floor((maxX - minX) / size) + 1.0;
        rows = std::floor((maxZ - minZ) / size) + 1.0;
    }
    _inverseCellSize = 1.0 / size;
    _minX = minX;
    _minZ = minZ;
    // Converted only after the loop: before it, widely spread units could give counts too large
    // for an int.
    _columns = static_cast<int>(columns);
    _rows = static_cast<int>(rows);
    return true;
}

// Numbers cells row by row: column 3 of row 2 in a grid ten wide is cell 23, which
// EnqueueNeighbours splits again. The clamp catches a unit on the far edge that rounding would
// push one cell outside.
int PushingClusterSearch::CellOf(const glm::vec3& position) const {
    const int column = std::clamp(static_cast<int>(std::floor((position.x - _minX) * _inverseCellSize)), 0, _columns - 1);
    const int row = std::clamp(static_cast<int>(std::floor((position.z - _minZ) * _inverseCellSize)), 0, _rows - 1);
    return row * _columns + column;
}

// A cell's units are read with their positions side by side, and the cells
// of one row of the neighbourhood form one run of the cell lists.
void PushingClusterSearch::EnqueueNeighbours(int unit, const std::vector<glm::vec3>& positions) {
    const int cell = _cellOfUnit[static_cast<std::size_t>(unit)];
    if (cell < 0) return;
    const glm::vec3 origin = positions[static_cast<std::size_t>(unit)];
    const int column = cell % _columns;
    const int row = cell / _columns;
    const int firstColumn = std::max(column - 1, 0);
    const int lastColumn = std::min(column + 1, _columns - 1);
    _batch.clear();
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, _rows - 1); ++r) {
        // The run ends where the cell after lastColumn starts. Around column 3 of row 2 in a grid
        // ten wide it goes from _cellStart[22] to _cellStart[25].
        const int end = _cellStart[static_cast<std::size_t>(r * _columns + lastColumn) + 1];
        for (int k = _cellStart[static_cast<std::size_t>(r * _columns + firstColumn)]; k < end; ++k) {
            const int other = _cellItems[static_cast<std::size_t>(k)];
            if (other == unit || _state[static_cast<std::size_t>(other)] != FREE) continue;
            // Height counts in the distance though the grid ignores it; that can only rule units
            // out, so the neighbouring cells still hold every match.
            if (glm::distance2(origin, _cellPositions[static_cast<std::size_t>(k)]) <= SQR_REACH) _batch.push_back(other);
        }
    }
    // The cells were read row by row, which is not field order across cells; the walk's order
    // depends on this sort.
    SortBatch();
    for (int other : _batch) {
        _state[static_cast<std::size_t>(other)] = QUEUED;
        _queue.push_back(other);
    }
}

// A batch holds no index twice, so both ways of sorting give the same result.
void PushingClusterSearch::SortBatch() {
    if (_batch.size() > INSERTION_SORT_LIMIT) {
        std::sort(_batch.begin(), _batch.end());
        return;
    }
    for (std::size_t i = 1; i < _batch.size(); ++i) {
        const int value = _batch[i];
        std::size_t j = i;
        for (; j > 0 && _batch[j - 1] > value; --j) _batch[j] = _batch[j - 1];
        _batch[j] = value;
    }
}

}  // namespace Vosk::Units::Runtime
