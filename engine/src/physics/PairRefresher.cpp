#include "PairRefresher.h"

#include <algorithm>

#include "AnchorGrid.h"
#include "InsertFew.h"

namespace Vosk::Engine {
void PairRefresher::Reserve(std::size_t shapes, std::size_t pairs) {
    _far.reserve(shapes);
    _cell.reserve(shapes);
    _large.reserve(shapes);
    _changed.reserve(shapes);
    _moved.reserve(shapes);
    _movedReporters.reserve(pairs);
    _reorder.reserve(shapes + pairs);
    _fresh.reserve(pairs);
    _merged.reserve(pairs);
    _farGrid.Reserve(shapes, pairs);
    _farPairs.reserve(pairs);
}

// A search goes mover by mover; within one, first the boxes in its cells by
// the lowest cell the two share and then by index, then the large boxes by
// index. A large mover meets small boxes by index, then the large ones.
// Inline, as the sorts ask it of every pair they pass.
inline bool PairRefresher::Before(const StepPair& a, const StepPair& b) const {
    if (a.a != b.a) return a.a < b.a;
    const auto mover = static_cast<std::size_t>(a.a);
    const auto otherA = static_cast<std::size_t>(a.b);
    const auto otherB = static_cast<std::size_t>(b.b);
    if (_large[otherA] != _large[otherB]) return _large[otherB];
    if (!_large[mover] && !_large[otherA]) {
        const glm::ivec2 cellA = glm::max(_cell[mover], _cell[otherA]);
        const glm::ivec2 cellB = glm::max(_cell[mover], _cell[otherB]);
        if (cellA.x != cellB.x) return cellA.x < cellB.x;
        if (cellA.y != cellB.y) return cellA.y < cellB.y;
    }
    return a.b < b.b;
}

template <class Grid>
void PairRefresher::Refresh(const std::vector<StepShape>& shapes, const std::vector<std::uint32_t>& far,
                            const Grid& grid, float grow, float margin, const PairFilter& pairs,
                            std::vector<StepPair>& candidates, bool ordered) {
    // Ordered pairs need sorting again only where a box crossed into another
    // cell since, which few of the step's moves make any box do.
    const bool remeasure = ordered && _cell.size() == shapes.size();
    _shapes = &shapes;
    _grow = grow;
    if (remeasure) {
        RemeasureShapes(grid);
    } else {
        MeasureShapes(grid);
    }
    _far.assign(shapes.size(), 0);
    for (std::uint32_t s : far) _far[s] = 1;
    if (remeasure) {
        DropFarPairsNotingMoved(candidates);
    } else {
        DropFarPairs(candidates);
    }
    FindFarPairs(far, grid, margin, pairs);
    if (remeasure) {
        SortChangedMovers(candidates);
        // No fresh pair is a candidate too (those of the far movers were dropped), so this is the merge's order.
        InsertFew(_fresh, candidates, [this](const StepPair& p, const StepPair& fresh) { return Before(p, fresh); });
    } else {
        SortEachMover(candidates);
        Merge(candidates);
    }
}

PairRefresher::Rows PairRefresher::Measuring(const std::vector<StepShape>& shapes, float grow) {
    _shapes = &shapes;
    _grow = grow;
    _cell.resize(shapes.size());
    _large.resize(shapes.size());
    return {_cell.data(), _large.data()};
}

PairRefresher::Box PairRefresher::GrownBox(std::size_t shape) const {
    const StepShape& s = (*_shapes)[shape];
    return {s.min - _grow, s.max + _grow};
}

template <class Grid>
void PairRefresher::MeasureShapes(const Grid& grid) {
    const std::size_t count = _shapes->size();
    _cell.resize(count);
    _large.resize(count);
    glm::ivec2* cells = _cell.data();
    std::uint8_t* larges = _large.data();
    for (std::size_t s = 0; s < count; ++s) {
        const Box box = GrownBox(s);
        const SpatialGrid::Corners corners = grid.CellsOf(box.min, box.max);
        cells[s] = corners.low;
        larges[s] = SpatialGrid::IsLarge(corners.low, corners.high);
    }
}

template <class Grid>
void PairRefresher::RemeasureShapes(const Grid& grid) {
    const std::size_t count = _shapes->size();
    _changed.resize(count);
    // Plain pointers: the byte rows' stores would otherwise make every row's start be read again.
    const StepShape* shapes = _shapes->data();
    glm::ivec2* cells = _cell.data();
    std::uint8_t* larges = _large.data();
    std::uint8_t* changed = _changed.data();
    const float grow = _grow;
    _moved.clear();
    for (std::size_t s = 0; s < count; ++s) {
        const SpatialGrid::Corners corners = grid.CellsOf(shapes[s].min - grow, shapes[s].max + grow);
        const glm::ivec2 cell = corners.low;
        const std::uint8_t large = SpatialGrid::IsLarge(cell, corners.high);
        const bool change = (cell != cells[s]) | (large != larges[s]);
        changed[s] = change;
        cells[s] = cell;
        larges[s] = large;
        if (change) _moved.push_back(static_cast<std::uint32_t>(s));
    }
}

void PairRefresher::DropFarPairs(std::vector<StepPair>& candidates) const {
    std::erase_if(candidates, [this](const StepPair& p) {
        return _far[static_cast<std::size_t>(p.a)] || _far[static_cast<std::size_t>(p.b)];
    });
}

// The same, in one pass that also notes the groups holding a shape the
// remeasure changed; few boxes cross a cell in a step, so few groups are noted.
void PairRefresher::DropFarPairsNotingMoved(std::vector<StepPair>& candidates) {
    StepPair* pairs = candidates.data();
    const std::uint8_t* far = _far.data();
    const std::uint8_t* changed = _changed.data();
    const std::size_t count = candidates.size();
    std::size_t kept = 0;
    _movedReporters.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const StepPair p = pairs[i];
        const auto a = static_cast<std::size_t>(p.a);
        const auto b = static_cast<std::size_t>(p.b);
        if (changed[b]) _movedReporters.push_back(static_cast<std::uint32_t>(a));
        pairs[kept] = p;
        kept += !(far[a] | far[b]);
    }
    candidates.resize(kept);
}

// The grid still has a box around every other shape's box as it was, which
// lies within the margin of where the shape is now: a probe grown by the margin finds them all.
// Two far movers may both have left their boxes, so they meet on a grid of
// their own boxes where they stand now: a step that scatters hundreds of
// bodies would otherwise test every two of them.
template <class Grid>
void PairRefresher::FindFarPairs(const std::vector<std::uint32_t>& far, const Grid& grid, float margin,
                                 const PairFilter& pairs) {
    _fresh.clear();
    for (std::uint32_t f : far) {
        const Box box = GrownBox(f);
        grid.ForEachTouching(box.min - margin, box.max + margin, [&](int other) {
            const auto o = static_cast<std::uint32_t>(other);
            if (o != f && !_far[o]) AddIfTouching(f, o, pairs);
        });
    }
    _farGrid.Clear(grid.CellSize());
    for (std::uint32_t f : far) {
        const Box box = GrownBox(f);
        _farGrid.Add(box.min, box.max, true);
    }
    _farGrid.Finish();
    _farGrid.ListPairs(_farPairs);
    // Either way round: the rule of which one reports reads both alike.
    for (const StepPair& p : _farPairs) {
        AddIfTouching(far[static_cast<std::size_t>(p.a)], far[static_cast<std::size_t>(p.b)], pairs);
    }
    std::sort(_fresh.begin(), _fresh.end(), [this](const StepPair& a, const StepPair& b) { return Before(a, b); });
}

// Which of two shapes reports their pair follows the grid's rule: a body's
// shape before a static one, a small box before a large one, else the lower.
void PairRefresher::AddIfTouching(std::uint32_t a, std::uint32_t b, const PairFilter& pairs) {
    const std::vector<StepShape>& shapes = *_shapes;
    const bool moverA = shapes[a].body >= 0;
    const bool moverB = shapes[b].body >= 0;
    if (!moverA && !moverB) return;
    if (!SpatialGrid::Touch(GrownBox(a), GrownBox(b))) return;
    bool aReports = a < b;
    if (moverA != moverB) {
        aReports = moverA;
    } else if (_large[a] != _large[b]) {
        aReports = !_large[a];
    }
    const StepPair pair = aReports ? StepPair{static_cast<int>(a), static_cast<int>(b)}
                                   : StepPair{static_cast<int>(b), static_cast<int>(a)};
    if (pairs(pair.a, pair.b)) _fresh.push_back(pair);
}

// A search lists each mover's pairs together; the moves since may only have
// shifted the cells that order them, so sorting within each mover suffices.
void PairRefresher::SortEachMover(std::vector<StepPair>& candidates) const {
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const StepPair pair = candidates[i];
        std::size_t j = i;
        for (; j > 0 && candidates[j - 1].a == pair.a && Before(pair, candidates[j - 1]); --j) {
            candidates[j] = candidates[j - 1];
        }
        candidates[j] = pair;
    }
}

// A mover's pairs keep their order unless the mover or one of its others
// changed cell or size: the order reads nothing else.
void PairRefresher::SortChangedMovers(std::vector<StepPair>& candidates) {
    _reorder.clear();
    std::merge(_moved.begin(), _moved.end(), _movedReporters.begin(), _movedReporters.end(),
               std::back_inserter(_reorder));
    _reorder.erase(std::unique(_reorder.begin(), _reorder.end()), _reorder.end());
    OrderGroups(candidates, _reorder);
}

// The groups to sort lie near one another, so each is found by galloping on from the last one.
void PairRefresher::OrderGroups(std::vector<StepPair>& pairs, const std::vector<std::uint32_t>& reporters) const {
    const StepPair* row = pairs.data();
    const std::size_t count = pairs.size();
    std::size_t from = 0;
    for (std::uint32_t r : reporters) {
        const auto reporter = static_cast<int>(r);
        std::size_t step = 1;
        while (from + step < count && row[from + step].a < reporter) {
            from += step;
            step *= 2;
        }
        if (from < count && row[from].a < reporter) {
            const StepPair* end = row + std::min(from + step, count);
            from = static_cast<std::size_t>(
                std::partition_point(row + from, end, [&](const StepPair& p) { return p.a < reporter; }) - row);
        }
        std::size_t to = from;
        while (to < count && row[to].a == reporter) ++to;
        if (to - from > 1) SortRange(pairs, from, to);
        from = to;
    }
}

void PairRefresher::SortRange(std::vector<StepPair>& candidates, std::size_t begin, std::size_t end) const {
    for (std::size_t i = begin + 1; i < end; ++i) {
        const StepPair pair = candidates[i];
        std::size_t j = i;
        for (; j > begin && Before(pair, candidates[j - 1]); --j) candidates[j] = candidates[j - 1];
        candidates[j] = pair;
    }
}

void PairRefresher::Merge(std::vector<StepPair>& candidates) {
    _merged.clear();
    std::merge(candidates.begin(), candidates.end(), _fresh.begin(), _fresh.end(), std::back_inserter(_merged),
               [this](const StepPair& a, const StepPair& b) { return Before(a, b); });
    candidates.swap(_merged);
}

template void PairRefresher::Refresh(const std::vector<StepShape>&, const std::vector<std::uint32_t>&,
                                     const SpatialGrid&, float, float, const PairFilter&, std::vector<StepPair>&, bool);
template void PairRefresher::Refresh(const std::vector<StepShape>&, const std::vector<std::uint32_t>&,
                                     const AnchorGrid&, float, float, const PairFilter&, std::vector<StepPair>&, bool);

}  // namespace Vosk::Engine
