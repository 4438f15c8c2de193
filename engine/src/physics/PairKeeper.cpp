#include "PairKeeper.h"

#include <algorithm>
#include <cstring>

#include "InsertFew.h"

namespace Vosk::Engine {
namespace {

// How far a shape may stray from where its pairs were searched. Wider keeps
// more pairs that do not touch; narrower searches more shapes every step.
constexpr float SLACK = 0.1f;

// Beyond this part of the shapes leaving their boxes, a search of all is cheaper.
constexpr std::size_t LEAVER_SHARE = 4;

// The mark of a shape in the carried order whose box crossed a cell, which moves every group it is in.
constexpr std::uint8_t MOVED = 1;

}  // namespace

void PairKeeper::Reserve(std::size_t shapes, std::size_t pairs) {
    _now.reserve(shapes);
    _lanes.reserve(shapes);
    _anchors.reserve(shapes);
    _kept.reserve(pairs);
    _sortedCell.reserve(shapes);
    _sortedLarge.reserve(shapes);
    _changed.reserve(shapes);
    _added.reserve(pairs);
    _reorder.reserve(shapes + pairs);
    _addedTouching.reserve(pairs);
    _refused.reserve(pairs);
    _judgedRows.reserve(shapes);
    _left.reserve(shapes);
    _leavers.reserve(shapes);
    _selected.reserve(pairs);
    _start.reserve(shapes + 1);
    _grid.Reserve(shapes, pairs);
}

void PairKeeper::Forget() { _known = false; }

void PairKeeper::Remap(const std::vector<int>& newSlot) {
    if (!_known) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _anchors.size(); ++i) {
        if (newSlot[i] >= 0) _anchors[static_cast<std::size_t>(newSlot[i])] = _anchors[i];
        kept += newSlot[i] >= 0;
    }
    _anchors.resize(kept);
    _grid.Invalidate();
    _ordered = false;
    // The rows are numbered anew: the next update judges every pair again.
    _judged = false;
    _kept.insert(_kept.end(), _refused.begin(), _refused.end());
    _refused.clear();
    std::erase_if(_kept, [&](StepPair& p) {
        p = {newSlot[static_cast<std::size_t>(p.a)], newSlot[static_cast<std::size_t>(p.b)]};
        return p.a < 0 || p.b < 0;
    });
}

void PairKeeper::Update(const std::vector<StepShape>& shapes, float grow, float cellSize, const PairFilter& pairs,
                        PairRefresher& order, std::vector<StepPair>& candidates) {
    _grow = grow;
    _added.clear();
    const bool carried = Measure(shapes, cellSize, order);
    const bool all = !_known || _leavers.size() * LEAVER_SHARE > shapes.size();
    if (all) {
        SearchAll(cellSize);
    } else {
        SearchLeavers(cellSize);
    }
    const bool judged = SameVerdicts(pairs);
    if (all || !carried || !judged) {
        // The leavers' old pairs are still among the kept ones when only the leavers were searched.
        if (!all) std::erase_if(_kept, [this](const StepPair& p) { return Leaves(p); });
        _kept.insert(_kept.end(), _added.begin(), _added.end());
        _kept.insert(_kept.end(), _refused.begin(), _refused.end());
        _refused.clear();
        OrderAll(order);
        Judge(pairs, candidates);
    } else {
        Carry(order, pairs, candidates);
    }
}

PairKeeper::Box PairKeeper::AnchorOf(std::size_t shape) const {
    const Box& now = _now[shape];
    return {now.min - SLACK, now.max + SLACK, now.mover};
}

// Every shape's box is met once a step, in one pass: its search box now, whether
// it left its anchor, the cells the search orders its pairs by, and whether
// those moved since the kept pairs were ordered. A shape that took up or left
// a body is searched again too: the pairs of two shapes with no body between
// them are not kept. So are shapes new since the last search, which have no
// anchor yet. False when the order cannot be carried (a size changed, or it was lost).
bool PairKeeper::Measure(const std::vector<StepShape>& shapes, float cellSize, PairRefresher& order) {
    const std::size_t count = shapes.size();
    bool carried = _ordered && _sortedCell.size() == count;
    _now.resize(count);
    _lanes.resize(count);
    _left.assign(count, 0);
    _leavers.clear();
    _sortedCell.resize(count);
    _sortedLarge.resize(count);
    _changed.resize(count);
    _reorder.clear();
    // Plain pointers: the stores to the rows would otherwise make every row's start be read again.
    const StepShape* shape = shapes.data();
    Box* now = _now.data();
    Lanes* lanes = _lanes.data();
    const Box* anchors = _anchors.data();
    std::uint8_t* left = _left.data();
    glm::ivec2* sortedCells = _sortedCell.data();
    std::uint8_t* sortedLarges = _sortedLarge.data();
    std::uint8_t* changed = _changed.data();
    const PairRefresher::Rows rows = order.Measuring(shapes, _grow);
    const std::size_t anchored = _known ? std::min(_anchors.size(), count) : 0;
    const float grow = _grow;
    for (std::size_t s = 0; s < count; ++s) {
        const Box b{shape[s].min - grow, shape[s].max + grow, shape[s].body >= 0};
        now[s] = b;
        lanes[s] = {{b.min.x, b.min.y, b.min.z, 0.0f}, {b.max.x, b.max.y, b.max.z, 0.0f}};
        bool leaves = true;
        if (s < anchored) {
            const Box& a = anchors[s];
            const bool inside = (b.min.x >= a.min.x) & (b.min.y >= a.min.y) & (b.min.z >= a.min.z) &
                                (b.max.x <= a.max.x) & (b.max.y <= a.max.y) & (b.max.z <= a.max.z);
            leaves = !inside || a.mover != b.mover;
        }
        if (leaves & _known) {
            left[s] = 1;
            _leavers.push_back(static_cast<std::uint32_t>(s));
        }
        const SpatialGrid::Corners corners = SpatialGrid::CellsOf(b.min, b.max, cellSize);
        const std::uint8_t large = SpatialGrid::IsLarge(corners.low, corners.high);
        rows.cells[s] = corners.low;
        rows.larges[s] = large;
        const bool moved = corners.low != sortedCells[s];
        changed[s] = moved ? MOVED : 0;
        // A kept pair is between two shapes that kept their bodies, so only a
        // box turning large or small can change which of them reports it.
        carried &= large == sortedLarges[s];
        sortedCells[s] = corners.low;
        sortedLarges[s] = large;
        if (moved) _reorder.push_back(static_cast<std::uint32_t>(s));
    }
    return carried;
}

void PairKeeper::SearchAll(float cellSize) {
    _anchors.resize(_now.size());
    for (std::size_t s = 0; s < _now.size(); ++s) _anchors[s] = AnchorOf(s);
    _grid.Build(_anchors, cellSize);
    // Select orders the pairs afresh, so the search may list them as it finds them.
    _grid.Whole().ListPairs(_kept);
    _refused.clear();
    _known = true;
}

inline bool PairKeeper::Leaves(const StepPair& p) const {
    return _left[static_cast<std::size_t>(p.a)] | _left[static_cast<std::size_t>(p.b)];
}

// Pairs between two shapes that stayed in their boxes still hold; those of a
// leaver are found again from its new box, against every other shape's box.
void PairKeeper::SearchLeavers(float cellSize) {
    _anchors.resize(_now.size());
    for (std::uint32_t s : _leavers) _anchors[s] = AnchorOf(s);
    // The kept pairs of the leavers go when the kept pairs are next passed over.
    std::erase_if(_refused, [this](const StepPair& p) { return Leaves(p); });
    _grid.Move(_anchors, _leavers, cellSize);
    for (std::uint32_t l : _leavers) {
        const Box& a = _anchors[l];
        _grid.ForEachTouching(a.min, a.max, [&](int other) {
            const auto o = static_cast<std::uint32_t>(other);
            // Two leavers meet from both sides; the lower one keeps the pair.
            if (o == l || (_left[o] && o < l) || !(a.mover || _anchors[o].mover)) return;
            _added.push_back({static_cast<int>(l), other});
        });
    }
}

// Which of two shapes reports their pair follows the search's rule: a body's
// shape before a static one, a small box before a large one, else the lower.
inline StepPair PairKeeper::Oriented(const StepPair& p, const std::uint8_t* large) const {
    const auto a = static_cast<std::size_t>(p.a);
    const auto b = static_cast<std::size_t>(p.b);
    const bool moverA = _now[a].mover;
    const bool moverB = _now[b].mover;
    bool aReports = p.a < p.b;
    if (moverA != moverB) {
        aReports = moverA;
    } else if (large[a] != large[b]) {
        aReports = !large[a];
    }
    return aReports ? p : StepPair{p.b, p.a};
}

// The pairs are grouped by the shape reporting, in rising order, then each
// group put in the search's order.
void PairKeeper::OrderAll(const PairRefresher& measured) {
    const std::uint8_t* large = measured.Larges();
    for (StepPair& p : _kept) p = Oriented(p, large);
    _start.assign(_now.size() + 1, 0);
    for (const StepPair& p : _kept) ++_start[static_cast<std::size_t>(p.a) + 1];
    for (std::size_t s = 0; s < _now.size(); ++s) _start[s + 1] += _start[s];
    _selected.resize(_kept.size());
    for (const StepPair& p : _kept) _selected[_start[static_cast<std::size_t>(p.a)]++] = p;
    _kept.swap(_selected);
    measured.Order(_kept);
    _ordered = true;
}

// The filter reads nothing but the shapes' rows and the layer matrix.
bool PairKeeper::SameVerdicts(const PairFilter& pairs) {
    const std::vector<PairFilter::Shape>& rows = pairs.Shapes();
    const bool same = _judged && _judgedLayers == pairs.LayerChanges() && _judgedRows.size() == rows.size() &&
                      (rows.empty() ||
                       std::memcmp(rows.data(), _judgedRows.data(), rows.size() * sizeof(PairFilter::Shape)) == 0);
    if (!same) _judgedRows = rows;
    _judgedLayers = pairs.LayerChanges();
    _judged = true;
    return same;
}

inline bool PairKeeper::Accepted(const StepPair& p, const PairFilter& pairs) const {
    return (_now[static_cast<std::size_t>(p.a)].mover || _now[static_cast<std::size_t>(p.b)].mover) &&
           pairs(p.a, p.b);
}

// A group keeps its order unless its shape or one of its others changed
// cell, or it gained pairs: the order reads nothing else. Few groups are so
// touched in a step, so they are noted in the pass that meets them and
// sorted alone, and the few new pairs are put in by search and block moves.
// The candidates are picked in that same pass: those of a group sorted
// afterwards are sorted alike, and sorted they are the touching part of the sorted group.
void PairKeeper::Carry(const PairRefresher& measured, const PairFilter& pairs, std::vector<StepPair>& candidates) {
    PassOverKept(candidates);
    if (!_added.empty()) {
        const std::uint8_t* large = measured.Larges();
        _addedTouching.clear();
        std::erase_if(_added, [&](StepPair& p) {
            p = Oriented(p, large);
            if (!Accepted(p, pairs)) {
                _refused.push_back(p);
                return true;
            }
            _reorder.push_back(static_cast<std::uint32_t>(p.a));
            return false;
        });
        const auto byReporter = [](const StepPair& x, const StepPair& y) { return x.a < y.a; };
        std::sort(_added.begin(), _added.end(), byReporter);
        for (const StepPair& p : _added) {
            if (Touching(_lanes[static_cast<std::size_t>(p.a)], _lanes[static_cast<std::size_t>(p.b)])) {
                _addedTouching.push_back(p);
            }
        }
        // Each new pair goes after its reporter's group; its group is sorted afterwards.
        const auto ahead = [](const StepPair& p, const StepPair& added) { return p.a <= added.a; };
        InsertFew(_added, _kept, ahead);
        InsertFew(_addedTouching, candidates, ahead);
    }
    std::sort(_reorder.begin(), _reorder.end());
    _reorder.erase(std::unique(_reorder.begin(), _reorder.end()), _reorder.end());
    measured.OrderGroups(_kept, _reorder);
    measured.OrderGroups(candidates, _reorder);
}

// Drops the pairs of leavers, notes the groups holding a shape whose cell
// changed, and picks the pairs that touch. Written without a branch for
// the picks: which pairs touch changes from step to step, and a guess at it
// costs more than the store.
void PairKeeper::PassOverKept(std::vector<StepPair>& candidates) {
    const std::size_t count = _kept.size();
    candidates.resize(count);
    StepPair* kept = _kept.data();
    StepPair* out = candidates.data();
    const std::uint8_t* changed = _changed.data();
    const Lanes* lanes = _lanes.data();
    std::size_t stay = 0;
    std::size_t touching = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const StepPair p = kept[i];
        const auto a = static_cast<std::size_t>(p.a);
        const auto b = static_cast<std::size_t>(p.b);
        if (changed[b] & MOVED) _reorder.push_back(static_cast<std::uint32_t>(a));
        const bool stays = !Leaves(p);
        kept[stay] = p;
        stay += stays;
        out[touching] = p;
        touching += stays & Touching(lanes[a], lanes[b]);
    }
    _kept.resize(stay);
    candidates.resize(touching);
}

// The kept pairs are in order, so those that touch now are too. The pairs
// the filter refuses leave `_kept` until the rows it read change.
void PairKeeper::Judge(const PairFilter& pairs, std::vector<StepPair>& candidates) {
    candidates.clear();
    std::size_t accepted = 0;
    for (const StepPair& p : _kept) {
        if (!Accepted(p, pairs)) {
            _refused.push_back(p);
            continue;
        }
        _kept[accepted++] = p;
        if (SpatialGrid::Touch(_now[static_cast<std::size_t>(p.a)], _now[static_cast<std::size_t>(p.b)])) {
            candidates.push_back(p);
        }
    }
    _kept.resize(accepted);
}

// The same test as SpatialGrid::Touch: the naught lanes always hold.
inline bool PairKeeper::Touching(const Lanes& a, const Lanes& b) {
#if defined(__GNUC__)
    using Floats = float __attribute__((vector_size(16)));
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    Floats aLow;
    Floats aHigh;
    Floats bLow;
    Floats bHigh;
    std::memcpy(&aLow, a.low, sizeof aLow);
    std::memcpy(&aHigh, a.high, sizeof aHigh);
    std::memcpy(&bLow, b.low, sizeof bLow);
    std::memcpy(&bHigh, b.high, sizeof bHigh);
    const auto holds = reinterpret_cast<Halves>((aLow <= bHigh) & (bLow <= aHigh));
    return (holds[0] & holds[1]) == ~std::uint64_t{0};
#else
    bool holds = true;
    for (int i = 0; i < 3; ++i) holds &= (a.low[i] <= b.high[i]) & (b.low[i] <= a.high[i]);
    return holds;
#endif
}

}  // namespace Vosk::Engine
