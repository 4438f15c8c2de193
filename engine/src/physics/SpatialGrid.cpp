#include "SpatialGrid.h"

namespace Vosk::Engine {
namespace {

constexpr int MIN_BUCKET_BITS = 6;
// A dense block of cells pays while it has at most this many cells per entry.
constexpr std::int64_t DENSE_CELLS_PER_ENTRY = 4;

}  // namespace

void SpatialGrid::Clear(float cellSize) {
    _cellSize = cellSize;
    _items.clear();
    _movers.clear();
    _large.clear();
    _entryCount = 0;
    _low = glm::ivec2(0);
    _high = glm::ivec2(-1);
}

std::uint32_t SpatialGrid::HashSlot(std::uint64_t key) const {
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - _bucketBits));
}

void SpatialGrid::Add(const glm::vec3& min, const glm::vec3& max, bool mover, bool crowded) {
    const Corners cells = CellsOf(min, max);
    Item item{min, max, cells.low, cells.high, mover, false, crowded && mover};
    item.large = IsLarge(item.cellMin, item.cellMax);
    const auto index = static_cast<std::uint32_t>(_items.size());
    _items.push_back(item);
    if (mover) _movers.push_back(index);
    if (item.crowded && !item.large) return;
    if (item.large) {
        _large.push_back(index);
        return;
    }
    const bool first = _entryCount == 0;
    _low = first ? item.cellMin : glm::min(_low, item.cellMin);
    _high = first ? item.cellMax : glm::max(_high, item.cellMax);
    // A box with a corner that is not a number may end before it starts: it covers no cell.
    const glm::ivec2 span = glm::max(item.cellMax - item.cellMin + 1, 0);
    _entryCount += static_cast<std::size_t>(span.x) * static_cast<std::size_t>(span.y);
}

void SpatialGrid::Reserve(std::size_t items, std::size_t pairs) {
    // A small box covers at most four cells; the slots are the next power of
    // two above twice the entries, or a dense block of a few cells per entry.
    const std::size_t entries = items * 4;
    _items.reserve(items);
    _movers.reserve(items);
    _large.reserve(items);
    _sorted.reserve(entries);
    _slotStart.reserve(entries * DENSE_CELLS_PER_ENTRY + (1 << MIN_BUCKET_BITS) + 2);
    _found.reserve(pairs);
    _moverStart.reserve(items + 1);
}

// Counting sort of the entries by slot, written from the boxes straight into
// place: linear, and the entries of one cell keep the order in which their
// boxes were added.
void SpatialGrid::Finish() {
    // A box lost far off spans more cells than an int counts.
    const glm::i64vec2 span = glm::i64vec2(_high) - glm::i64vec2(_low) + std::int64_t{1};
    const std::int64_t cells = span.x * span.y;
    _dense = cells <= static_cast<std::int64_t>(_entryCount) * DENSE_CELLS_PER_ENTRY + (1 << MIN_BUCKET_BITS);
    std::size_t slots = 0;
    if (_dense) {
        _spanX = static_cast<std::uint32_t>(span.x);
        slots = static_cast<std::size_t>(cells);
    } else {
        _bucketBits = MIN_BUCKET_BITS;
        while ((std::size_t{1} << _bucketBits) < _entryCount * 2) ++_bucketBits;
        slots = std::size_t{1} << _bucketBits;
    }
    _outside = static_cast<std::uint32_t>(slots);
    _slotStart.assign(slots + 2, 0);
    // Crowded movers and large boxes sit in no cell. A dense block holds every
    // box's cells, so their slots follow from the corner without a test.
    auto forEachCell = [this](const Item& item, auto&& visit) {
        if (item.large || item.crowded) return;
        if (_dense) {
            for (int x = item.cellMin.x; x <= item.cellMax.x; ++x) {
                std::uint32_t slot = static_cast<std::uint32_t>(item.cellMin.y - _low.y) * _spanX +
                                     static_cast<std::uint32_t>(x - _low.x);
                for (int z = item.cellMin.y; z <= item.cellMax.y; ++z, slot += _spanX) visit(x, z, slot);
            }
            return;
        }
        for (int x = item.cellMin.x; x <= item.cellMax.x; ++x) {
            for (int z = item.cellMin.y; z <= item.cellMax.y; ++z) visit(x, z, HashSlot(Key(x, z)));
        }
    };
    for (const Item& item : _items) forEachCell(item, [this](int, int, std::uint32_t slot) { ++_slotStart[slot + 1]; });
    for (std::size_t b = 0; b < slots; ++b) _slotStart[b + 1] += _slotStart[b];
    _slotStart[slots + 1] = _slotStart[slots];
    _sorted.resize(_entryCount);
    // Reuse the counts as write cursors, then shift them back into starts.
    for (std::uint32_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        forEachCell(item, [&](int x, int z, std::uint32_t slot) {
            _sorted[_slotStart[slot]++] = {Key(x, z), i, item.mover, x == item.cellMin.x, z == item.cellMin.y,
                                           item.min,  item.max};
        });
    }
    for (std::size_t b = slots; b > 0; --b) _slotStart[b] = _slotStart[b - 1];
    _slotStart[0] = 0;
}

void SpatialGrid::ListPairs(std::vector<StepPair>& pairs) const {
    pairs.clear();
    if (_dense) {
        ListCellPairs<false>(pairs);
    } else {
        ListCellPairs<true>(pairs);
    }
    auto keep = [&](int a, int b) { pairs.push_back({a, b}); };
    for (std::uint32_t m : _movers) {
        if (_items[m].large) VisitAllSmallStatics(m, keep);
        VisitLarge(m, keep);
    }
}

// Two boxes sharing several cells meet in the one holding the lowest corner
// of their overlap: the cell where either starts its column and either its row.
template <bool SharedBuckets>
void SpatialGrid::ListCellPairs(std::vector<StepPair>& pairs) const {
    const Entry* entries = _sorted.data();
    for (std::size_t slot = 0; slot < _outside; ++slot) {
        const std::uint32_t end = _slotStart[slot + 1];
        for (std::uint32_t e = _slotStart[slot]; e < end; ++e) {
            const Entry& a = entries[e];
            for (std::uint32_t f = e + 1; f < end; ++f) {
                const Entry& b = entries[f];
                const bool sameCell = !SharedBuckets || a.key == b.key;
                const bool owned = (a.firstColumn | b.firstColumn) & (a.firstRow | b.firstRow);
                if (sameCell & owned & (a.mover | b.mover) & Touch(a, b)) {
                    pairs.push_back({static_cast<int>(a.item), static_cast<int>(b.item)});
                }
            }
        }
    }
}

// Counting sort by mover: each mover's pairs keep the order they were found in.
void SpatialGrid::SortByMover(std::vector<StepPair>& pairs) {
    _moverStart.assign(_items.size() + 1, 0);
    for (const Found& f : _found) ++_moverStart[f.mover + 1];
    for (std::size_t m = 0; m < _items.size(); ++m) _moverStart[m + 1] += _moverStart[m];
    pairs.resize(_found.size());
    for (const Found& f : _found) pairs[_moverStart[f.mover]++] = f.pair;
}

}  // namespace Vosk::Engine
