#include "SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace Vosk::Engine {
namespace {

// Boxes covering more cells than this go to the large list.
constexpr std::int64_t LARGE_ITEM_CELLS = 64;
// Far-away boxes share the edge cells.
constexpr int CELL_LIMIT = (1 << 30) - 1;
constexpr int MIN_BUCKET_BITS = 6;

}  // namespace

void SpatialGrid::Clear(float cellSize) {
    _cellSize = cellSize;
    _items.clear();
    _movers.clear();
    _large.clear();
    _entries.clear();
}

glm::ivec2 SpatialGrid::CellOf(const glm::vec3& point) const {
    auto cell = [this](float v) {
        const float scaled = std::floor(v / _cellSize);
        // A body at a position that is not a number must not take the grid down with it.
        if (std::isnan(scaled)) return 0;
        return static_cast<int>(std::clamp(scaled, static_cast<float>(-CELL_LIMIT), static_cast<float>(CELL_LIMIT)));
    };
    return {cell(point.x), cell(point.z)};
}

std::uint64_t SpatialGrid::Key(int x, int z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}

std::uint32_t SpatialGrid::Bucket(std::uint64_t key) const {
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - _bucketBits));
}

bool SpatialGrid::IsLarge(const glm::ivec2& cellMin, const glm::ivec2& cellMax) {
    const glm::i64vec2 span = glm::i64vec2(cellMax - cellMin) + std::int64_t{1};
    return span.x * span.y > LARGE_ITEM_CELLS;
}

void SpatialGrid::Add(int id, const glm::vec3& min, const glm::vec3& max, bool mover, bool crowded) {
    Item item{min, max, CellOf(min), CellOf(max), id, mover, false, crowded && mover};
    item.large = IsLarge(item.cellMin, item.cellMax);
    const auto index = static_cast<std::uint32_t>(_items.size());
    _items.push_back(item);
    if (mover) _movers.push_back(index);
    if (item.crowded && !item.large) return;
    if (item.large) {
        _large.push_back(index);
        return;
    }
    for (int x = item.cellMin.x; x <= item.cellMax.x; ++x) {
        for (int z = item.cellMin.y; z <= item.cellMax.y; ++z) {
            _entries.push_back({Key(x, z), index, mover, item.cellMin, min, max});
        }
    }
}

// Counting sort of the entries by bucket: linear, and the entries of one
// bucket keep the order in which their boxes were added.
void SpatialGrid::Reserve(std::size_t items) {
    // A small box covers at most four cells; the buckets are the next power of
    // two above twice the entries.
    const std::size_t entries = items * 4;
    _items.reserve(items);
    _movers.reserve(items);
    _large.reserve(items);
    _entries.reserve(entries);
    _sorted.reserve(entries);
    _bucketStart.reserve(entries * 4 + 1);
}

void SpatialGrid::Finish() {
    _bucketBits = MIN_BUCKET_BITS;
    while ((std::size_t{1} << _bucketBits) < _entries.size() * 2) ++_bucketBits;
    const std::size_t buckets = std::size_t{1} << _bucketBits;
    _bucketStart.assign(buckets + 1, 0);
    for (const Entry& e : _entries) ++_bucketStart[Bucket(e.key) + 1];
    for (std::size_t b = 0; b < buckets; ++b) _bucketStart[b + 1] += _bucketStart[b];
    _sorted.resize(_entries.size());
    // Reuse the counts as write cursors, then shift them back into starts.
    for (const Entry& e : _entries) _sorted[_bucketStart[Bucket(e.key)]++] = e;
    for (std::size_t b = buckets; b > 0; --b) _bucketStart[b] = _bucketStart[b - 1];
    _bucketStart[0] = 0;
}

}  // namespace Vosk::Engine
