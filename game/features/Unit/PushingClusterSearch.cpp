#include "features/Unit/PushingClusterSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtx/norm.hpp>

#include "features/Unit/Unit.h"
#include "features/Unit/UnitView.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Units::Runtime {
namespace {

constexpr std::uint8_t FREE = 0;
constexpr std::uint8_t QUEUED = 1;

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

// A queued unit's x: no distance from it is in reach.
constexpr float UNREACHABLE = std::numeric_limits<float>::quiet_NaN();

}  // namespace

void PushingClusterSearch::Find(const std::vector<glm::vec3>& positions, const std::vector<std::uint8_t>& eligible,
                                const std::vector<int>& contacts, std::vector<int>& cluster) {
    cluster.clear();
    BuildGrid(positions, eligible);
    _state.assign(_slots.size(), FREE);
    // Room for every neighbour a unit could find, so that they are written without a check.
    _batch.resize(_slots.size());
    _queue.clear();
    // A unit queued twice is taken at its first place in the queue and skipped at
    // the second, so queueing it only once keeps the walk's order; a unit that
    // takes no part would be skipped, so it is not queued at all.
    for (int contact : contacts) {
        const int slot = _slotOfUnit[static_cast<std::size_t>(contact)];
        if (slot < 0 || _state[static_cast<std::size_t>(slot)] != FREE) continue;
        _state[static_cast<std::size_t>(slot)] = QUEUED;
        _xs[static_cast<std::size_t>(slot)] = UNREACHABLE;
        _queue.push_back(slot);
    }
    for (std::size_t head = 0; head < _queue.size(); ++head) {
        const int slot = _queue[head];
        cluster.push_back(_slots[static_cast<std::size_t>(slot)].unit);
        EnqueueNeighbours(slot);
    }
}

void PushingClusterSearch::Reserve(std::size_t units) {
    const auto cells = static_cast<std::size_t>(CELLS_PER_UNIT * static_cast<double>(units) + MIN_CELLS) + 2;
    _cellStart.reserve(cells);
    for (auto* buffer : {&_slotOfUnit, &_queue, &_clusterIndices}) buffer->reserve(units);
    _placeOfSlot.reserve(units);
    for (auto* buffer : {&_xs, &_ys, &_zs}) buffer->reserve(units);
    _slots.reserve(units);
    _batch.reserve(units);
    _state.reserve(units);
    _positions.reserve(units);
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
    if (!ChooseCellSize(positions, eligible)) _columns = _rows = 0;
    _cells = _columns * _rows;
    const auto cells = static_cast<std::size_t>(_cells);
    // Each eligible unit's cell, kept in its slot's place until it has a slot.
    _slotOfUnit.assign(count, -1);
    _cellStart.assign(cells + 2, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (!eligible[i]) continue;
        const int cell = IsFinite(positions[i]) ? CellOf(positions[i]) : _cells;
        _slotOfUnit[i] = cell;
        ++_cellStart[static_cast<std::size_t>(cell)];
    }
    // The end of each cell, then, filled from the last unit back, its start:
    // every cell stays sorted by field index.
    for (std::size_t c = 1; c <= cells; ++c) _cellStart[c] += _cellStart[c - 1];
    const int total = _cellStart[cells];
    _cellStart[cells + 1] = total;
    _slots.resize(static_cast<std::size_t>(total));
    _placeOfSlot.resize(static_cast<std::size_t>(total));
    for (auto* coordinates : {&_xs, &_ys, &_zs}) coordinates->resize(static_cast<std::size_t>(total));
    for (std::size_t i = count; i-- > 0;) {
        const int cell = _slotOfUnit[i];
        if (cell < 0) continue;
        const int slot = --_cellStart[static_cast<std::size_t>(cell)];
        _slots[static_cast<std::size_t>(slot)] = {positions[i], static_cast<int>(i)};
        _xs[static_cast<std::size_t>(slot)] = positions[i].x;
        _ys[static_cast<std::size_t>(slot)] = positions[i].y;
        _zs[static_cast<std::size_t>(slot)] = positions[i].z;
        _placeOfSlot[static_cast<std::size_t>(slot)] =
            cell < _cells ? Place{cell % _columns, cell / _columns} : Place{0, _rows};
        _slotOfUnit[i] = slot;
    }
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

// Only for the finite positions the corner was taken from: the offsets are
// never negative, so truncating them is flooring them, and the cell size keeps
// them within the grid but for rounding.
int PushingClusterSearch::CellOf(const glm::vec3& position) const {
    const int column = std::min(static_cast<int>((position.x - _minX) * _inverseCellSize), _columns - 1);
    const int row = std::min(static_cast<int>((position.z - _minZ) * _inverseCellSize), _rows - 1);
    return row * _columns + column;
}

// The cells of one row of the neighbourhood form one run of slots. Every unit
// of the run is written down, and counted only if it is in reach; a queued
// unit never is (its x is NaN), so the state is not read.
void PushingClusterSearch::EnqueueNeighbours(int slot) {
    const auto [column, row] = _placeOfSlot[static_cast<std::size_t>(slot)];
    if (row >= _rows) return;
    const glm::vec3 origin = _slots[static_cast<std::size_t>(slot)].position;
    const int firstColumn = std::max(column - 1, 0);
    const int lastColumn = std::min(column + 1, _columns - 1);
    const float* const xs = _xs.data();
    const float* const ys = _ys.data();
    const float* const zs = _zs.data();
    int* const found = _batch.data();
    std::size_t count = 0;
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, _rows - 1); ++r) {
        const int end = _cellStart[static_cast<std::size_t>(r * _columns + lastColumn) + 1];
        for (int k = _cellStart[static_cast<std::size_t>(r * _columns + firstColumn)]; k < end; ++k) {
            // As glm::distance2(origin, other): the other minus the origin, summed x, y, then z.
            const float dx = xs[k] - origin.x, dy = ys[k] - origin.y, dz = zs[k] - origin.z;
            found[count] = k;
            count += static_cast<std::size_t>(dx * dx + dy * dy + dz * dz <= SQR_REACH);
        }
    }
    // Mostly none or one.
    if (count > 1) SortBatch(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int other = found[i];
        _xs[static_cast<std::size_t>(other)] = UNREACHABLE;
        _queue.push_back(other);
    }
}

// By field index: a slot's unit.
void PushingClusterSearch::SortBatch(std::size_t count) {
    const Slot* const slots = _slots.data();
    const auto unitOf = [slots](int slot) { return slots[slot].unit; };
    const auto begin = _batch.begin();
    if (count > INSERTION_SORT_LIMIT) {
        std::sort(begin, begin + static_cast<std::ptrdiff_t>(count),
                  [&](int a, int b) { return unitOf(a) < unitOf(b); });
        return;
    }
    for (std::size_t i = 1; i < count; ++i) {
        const int value = _batch[i];
        const int key = unitOf(value);
        std::size_t j = i;
        for (; j > 0 && unitOf(_batch[j - 1]) > key; --j) _batch[j] = _batch[j - 1];
        _batch[j] = value;
    }
}

}  // namespace Vosk::Units::Runtime
