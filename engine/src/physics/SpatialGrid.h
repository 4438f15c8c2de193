#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "StepPair.h"

namespace Vosk::Engine {

// A uniform grid over axis-aligned boxes, rebuilt every step. It lists
// each pair of touching boxes of which at least one is a "mover" exactly once,
// in a fixed order, so the pair search grows with the number of boxes rather
// than with its square. The cells are columns over the ground plane (x, z):
// the world is a lane, and heights never crowd. Boxes spanning many cells
// (the ground) are kept aside and checked against every mover instead of
// filling thousands of cells. While the boxes stand close together (a lane)
// the cells are a dense block in lane order, so neighbouring cells lie side by
// side in memory; boxes strewn far apart share hashed buckets instead. The
// buffers are kept between builds, so a warm grid does not allocate.
class SpatialGrid {
public:
    // Room for `items` boxes and `pairs` pairs, so steps with as many never allocate.
    void Reserve(std::size_t items, std::size_t pairs);
    void Clear(float cellSize);
    // Boxes are numbered in the order they are added; pairs and probes hand
    // these numbers back. A crowded mover is paired with everything but other
    // crowded movers, and costs the cells it covers nothing: a pile of them
    // never makes a cell long.
    void Add(const glm::vec3& min, const glm::vec3& max, bool mover, bool crowded = false);
    void Finish();

    // Lists in `pairs` every pair of touching boxes where the first is a mover
    // and `accept(moverId, otherId)` holds: mover by mover in the order they
    // were added, each mover's pairs by its cells and then the large boxes.
    // The small movers are visited in cell order, which reads the boxes of a
    // neighbourhood from neighbouring memory, and their pairs sorted back.
    template <class Accept>
    void CollectPairs(Accept&& accept, std::vector<StepPair>& pairs);
    // Lists in `pairs` every pair of touching boxes of which at least one is a
    // mover, each once, in no set order and either way round; no box may be
    // crowded. The small boxes meet cell by cell, each entry of a cell against
    // the later ones, so every cell is read once, in memory order, and each
    // pair is tested once rather than from both sides.
    void ListPairs(std::vector<StepPair>& pairs) const;
    // Calls `visit(number)` for every box of the last build touching the box from
    // `min` to `max`, crowded movers left out.
    template <class Visit>
    void ForEachTouching(const glm::vec3& min, const glm::vec3& max, Visit&& visit) const;

    // Where a box would go in a build: the cell of a corner, and whether it is
    // large (checked against every mover rather than kept in cells).
    glm::ivec2 CellOf(const glm::vec3& point) const { return CellOf(point, _cellSize); }
    static glm::ivec2 CellOf(const glm::vec3& point, float cellSize);
    // The cells of a box's lowest and highest corners, as CellOf gives them.
    struct Corners {
        glm::ivec2 low;
        glm::ivec2 high;
    };
    Corners CellsOf(const glm::vec3& min, const glm::vec3& max) const { return CellsOf(min, max, _cellSize); }
    static Corners CellsOf(const glm::vec3& min, const glm::vec3& max, float cellSize);
    float CellSize() const { return _cellSize; }
    static bool IsLarge(const glm::ivec2& cellMin, const glm::ivec2& cellMax);
    // Whether two boxes (anything with `min` and `max`) touch, edges included.
    template <class A, class B>
    static bool Touch(const A& a, const B& b);

private:
    struct Item {
        glm::vec3 min;
        glm::vec3 max;
        glm::ivec2 cellMin;
        glm::ivec2 cellMax;
        bool mover;
        bool large;
        bool crowded;
    };
    // An item in one cell, with what the pair loop tests kept inline so the
    // loop reads the cell's entries in a row. Whether the cell is in the box's
    // first column or row is all it needs of the box's cells.
    struct Entry {
        std::uint64_t key;
        std::uint32_t item;
        bool mover;
        bool firstColumn;
        bool firstRow;
        glm::vec3 min;
        glm::vec3 max;
    };

    struct Found {
        std::uint32_t mover;
        StepPair pair;
    };

    void SortByMover(std::vector<StepPair>& pairs);
    static std::uint64_t Key(int x, int z);
    // Where the entries of cell (x, z) start in `_slotStart`: the cell's own
    // slot in a dense build, its hash bucket otherwise.
    std::uint32_t Slot(int x, int z) const;
    std::uint32_t HashSlot(std::uint64_t key) const;
    static bool OwnsPair(const Item& a, const Entry& b, int x, int z);
    template <bool SharedBuckets>
    void ListCellPairs(std::vector<StepPair>& pairs) const;
    template <class Visit>
    void VisitCells(std::uint32_t moverIndex, Visit& visit) const;
    template <class Visit>
    void VisitLarge(std::uint32_t moverIndex, Visit& visit) const;
    template <class Visit>
    void VisitAllSmallStatics(std::uint32_t moverIndex, Visit& visit) const;

    // Far-away boxes share the edge cells.
    static constexpr int CELL_LIMIT = (1 << 30) - 1;
    // Boxes covering more cells than this go to the large list.
    static constexpr std::int64_t LARGE_ITEM_CELLS = 64;

    float _cellSize = 2.0f;
    int _bucketBits = 0;
    // The cells holding entries; in a dense build every cell of this block
    // has a slot, and one more slot beyond them stays empty for cells outside.
    glm::ivec2 _low{0};
    glm::ivec2 _high{-1};
    bool _dense = false;
    std::uint32_t _spanX = 0;
    std::uint32_t _outside = 0;
    std::vector<Item> _items;
    std::vector<std::uint32_t> _movers;
    std::vector<std::uint32_t> _large;
    // How many entries the cells will hold.
    std::size_t _entryCount = 0;
    std::vector<std::uint32_t> _slotStart;
    std::vector<Entry> _sorted;
    std::vector<Found> _found;
    std::vector<std::uint32_t> _moverStart;
};

// Without short cuts: the pair loops then test a box in one go instead of
// guessing at six branches.
template <class A, class B>
bool SpatialGrid::Touch(const A& a, const B& b) {
    return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y) &
           (a.min.z <= b.max.z) & (b.min.z <= a.max.z);
}

// Inline: every box of every step is measured with it, a few times over.
inline bool SpatialGrid::IsLarge(const glm::ivec2& cellMin, const glm::ivec2& cellMax) {
    const glm::i64vec2 span = glm::i64vec2(cellMax) - glm::i64vec2(cellMin) + std::int64_t{1};
    return span.x * span.y > LARGE_ITEM_CELLS;
}

inline glm::ivec2 SpatialGrid::CellOf(const glm::vec3& point, float cellSize) {
    // Called for every box a few times a step: the floor is taken from the
    // truncation, which within the limit is exact, rather than from std::floor.
    auto cell = [cellSize](float v) {
        const float scaled = v / cellSize;
        constexpr auto limit = static_cast<float>(CELL_LIMIT);
        if (!(std::abs(scaled) < limit)) {
            // A body at a position that is not a number must not take the grid down with it.
            if (std::isnan(scaled)) return 0;
            return static_cast<int>(scaled < 0.0f ? -limit : limit);
        }
        const int truncated = static_cast<int>(scaled);
        return truncated - (static_cast<float>(truncated) > scaled ? 1 : 0);
    };
    return {cell(point.x), cell(point.z)};
}

// Every box is measured a few times a step, so its four coordinates are
// divided and floored side by side where the compiler can: each lane is the
// same division and the same floor as CellOf's, so the cells are the same.
// A corner out of range or not a number takes CellOf's own way.
inline SpatialGrid::Corners SpatialGrid::CellsOf(const glm::vec3& min, const glm::vec3& max, float cellSize) {
#if defined(__GNUC__)
    using Floats = float __attribute__((vector_size(16)));
    using Ints = std::int32_t __attribute__((vector_size(16)));
    constexpr auto limit = static_cast<float>(CELL_LIMIT);
    const Floats scaled = Floats{min.x, min.z, max.x, max.z} / cellSize;
    const Ints inside = (scaled < limit) & (scaled > -limit);
    if (inside[0] & inside[1] & inside[2] & inside[3]) {
        const Ints truncated = __builtin_convertvector(scaled, Ints);
        // A comparison that holds is -1 in its lane: one less where truncating went up.
        const Ints cell = truncated + (__builtin_convertvector(truncated, Floats) > scaled);
        return {{cell[0], cell[1]}, {cell[2], cell[3]}};
    }
#endif
    return {CellOf(min, cellSize), CellOf(max, cellSize)};
}

inline std::uint64_t SpatialGrid::Key(int x, int z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}

// Rows of cells along the lane: the few cells across it lie side by side.
inline std::uint32_t SpatialGrid::Slot(int x, int z) const {
    if (!_dense) return HashSlot(Key(x, z));
    if (x < _low.x || x > _high.x || z < _low.y || z > _high.y) return _outside;
    return static_cast<std::uint32_t>(z - _low.y) * _spanX + static_cast<std::uint32_t>(x - _low.x);
}

// A pair sharing several cells is reported only from the cell holding the
// lowest corner of the overlap of their boxes. Both boxes cover cell (x, z),
// so it holds the corner when either box starts in its column and either in
// its row.
inline bool SpatialGrid::OwnsPair(const Item& a, const Entry& b, int x, int z) {
    return ((a.cellMin.x == x) | b.firstColumn) & ((a.cellMin.y == z) | b.firstRow);
}

template <class Accept>
void SpatialGrid::CollectPairs(Accept&& accept, std::vector<StepPair>& pairs) {
    _found.clear();
    std::uint32_t mover = 0;
    auto keep = [&](int a, int b) {
        if (accept(a, b)) _found.push_back({mover, {a, b}});
    };
    for (const Entry& home : _sorted) {
        // A small mover has one entry in the cell of its lowest corner.
        if (!home.mover || !home.firstColumn || !home.firstRow) continue;
        mover = home.item;
        VisitCells(mover, keep);
    }
    for (std::uint32_t m : _movers) {
        mover = m;
        const Item& item = _items[m];
        if (item.large) {
            VisitAllSmallStatics(m, keep);
        } else if (item.crowded) {
            VisitCells(m, keep);
        }
        VisitLarge(m, keep);
    }
    SortByMover(pairs);
}

template <class Visit>
void SpatialGrid::ForEachTouching(const glm::vec3& min, const glm::vec3& max, Visit&& visit) const {
    struct Box {
        glm::vec3 min;
        glm::vec3 max;
    } const probe{min, max};
    const auto [low, high] = CellsOf(min, max);
    if (IsLarge(low, high)) {
        for (std::uint32_t i = 0; i < _items.size(); ++i) {
            if (!_items[i].crowded && Touch(probe, _items[i])) visit(static_cast<int>(i));
        }
        return;
    }
    for (int x = low.x; x <= high.x; ++x) {
        for (int z = low.y; z <= high.y; ++z) {
            const std::uint64_t key = Key(x, z);
            const std::uint32_t slot = Slot(x, z);
            const std::uint32_t end = _slotStart[slot + 1];
            for (std::uint32_t e = _slotStart[slot]; e < end; ++e) {
                const Entry& other = _sorted[e];
                // A box in several of the probe's cells is taken in the lowest.
                const bool lowest = (low.x == x || other.firstColumn) && (low.y == z || other.firstRow);
                if (other.key != key || !lowest || !Touch(probe, other)) continue;
                visit(static_cast<int>(other.item));
            }
        }
    }
    for (std::uint32_t o : _large) {
        if (!_items[o].crowded && Touch(probe, _items[o])) visit(static_cast<int>(o));
    }
}

template <class Visit>
void SpatialGrid::VisitCells(std::uint32_t m, Visit& visit) const {
    const Item& mover = _items[m];
    for (int x = mover.cellMin.x; x <= mover.cellMax.x; ++x) {
        for (int z = mover.cellMin.y; z <= mover.cellMax.y; ++z) {
            const std::uint64_t key = Key(x, z);
            const std::uint32_t slot = Slot(x, z);
            const std::uint32_t end = _slotStart[slot + 1];
            for (std::uint32_t e = _slotStart[slot]; e < end; ++e) {
                const Entry& other = _sorted[e];
                // Two movers meet from both sides; the lower one reports. Crowded
                // movers are in no cell, so they report every pair of theirs.
                const bool reportedByOther = other.mover & !mover.crowded & (other.item < m);
                if ((other.key != key) | (other.item == m) | reportedByOther) continue;
                const bool owned = OwnsPair(mover, other, x, z);
                const bool touching = Touch(mover, other);
                if (!owned || !touching) continue;
                visit(static_cast<int>(m), static_cast<int>(other.item));
            }
        }
    }
}

template <class Visit>
void SpatialGrid::VisitLarge(std::uint32_t m, Visit& visit) const {
    const Item& mover = _items[m];
    for (std::uint32_t o : _large) {
        const Item& other = _items[o];
        // A small mover always reports a large one (the large mover skips
        // movers); two large movers report from the lower.
        if (o == m || (other.mover && mover.large && o < m) || (other.crowded && mover.crowded)) continue;
        if (Touch(mover, other)) visit(static_cast<int>(m), static_cast<int>(o));
    }
}

template <class Visit>
void SpatialGrid::VisitAllSmallStatics(std::uint32_t m, Visit& visit) const {
    const Item& mover = _items[m];
    for (std::uint32_t o = 0; o < _items.size(); ++o) {
        const Item& other = _items[o];
        if (other.mover || other.large) continue;
        if (Touch(mover, other)) visit(static_cast<int>(m), static_cast<int>(o));
    }
}

}  // namespace Vosk::Engine
