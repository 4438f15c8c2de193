#include "CrowdSpreader.h"

#include <algorithm>
#include <cmath>

#include "vosk/engine/PortableMath.h"

namespace Vosk::Engine {
namespace {

constexpr float PI = 3.14159265358979f;
// A cell is overfull when its bodies' footprints add up to this many times its
// ground. The densest packing of discs covers 0.91 of the ground, and centres
// falling unevenly into cells make a packed crowd reach about 1.2 in places.
constexpr float OVERFULL_FILL = 2.0f;
// Bodies that were crowded in the last step stay crowded down to this fill,
// so a burst is spread loose before the separation takes over rather than handed
// to it packed.
constexpr float KEEP_FILL = 1.25f;
// Fewer bodies than this are never a pile, whatever their size.
constexpr int MIN_PILE = 8;
// How much of the disc the spread bodies cover: loose enough that neighbours
// stand apart, close enough that the separation then closes the gaps in a few frames.
constexpr float SPREAD_FILL = 0.6f;
// The furthest a body moves in one step, in its own radii (21 m/s for the
// common unit at 60 Hz).
constexpr float MAX_STEP_RADII = 0.7f;
// Bodies this close to the centre have no direction of their own; the golden
// angle of their index gives each a different one, the same in every run.
constexpr float NO_DIRECTION = 1e-4f;
constexpr float GOLDEN_ANGLE = 2.39996323f;
// The quick fill test sums in a block of cells while it has at most this many
// cells per body (plus a few); bodies strewn wider take the hashed cells.
constexpr std::int64_t DENSE_CELLS_PER_BODY = 4;
constexpr std::int64_t DENSE_CELLS_SPARE = 64;

std::uint64_t Key(int x, int z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}

std::uint64_t Hash(std::uint64_t key) { return key * 0x9E3779B97F4A7C15ull; }

// Sorts the bodies round the centre as their angles would, without atan2,
// whose last bit differs between C libraries.
float DirectionKey(const glm::vec3& fromCentre, float distance2, std::uint32_t body) {
    if (distance2 > NO_DIRECTION * NO_DIRECTION) return PortableMath::PseudoAngle(fromCentre.x, fromCentre.z);
    const float angle = std::fmod(static_cast<float>(body) * GOLDEN_ANGLE, 2.0f * PI) - PI;
    return PortableMath::PseudoAngle(PortableMath::Cos(angle), PortableMath::Sin(angle));
}

// Taken for every body each step: the floor comes from the truncation, exact
// in this range (beyond 2^23 every float is whole already).
int CellCoordinate(float v, float cellSize) {
    const float scaled = v / cellSize;
    // A body at a position that is not a number must not take the step down with it.
    if (!(std::abs(scaled) < 1e9f)) return 0;
    const int truncated = static_cast<int>(scaled);
    return truncated - (static_cast<float>(truncated) > scaled ? 1 : 0);
}

}  // namespace

void CrowdSpreader::Reserve(std::size_t bodies) {
    for (auto* v : {&_radius, &_targetRadius}) v->reserve(bodies);
    _bodyCell.reserve(bodies);
    _footCell.reserve(bodies);
    _blockFill.reserve(static_cast<std::size_t>(bodies * DENSE_CELLS_PER_BODY + DENSE_CELLS_SPARE));
    _crowded.reserve(bodies);
    _move.reserve(bodies);
    _cells.reserve(bodies);
    _table.reserve(bodies * 4);
    _queue.reserve(bodies);
    _groupStart.reserve(bodies + 1);
    _members.reserve(bodies);
    _cellStart.reserve(bodies + 2);
    _cellBodies.reserve(bodies);
    _byDistance.reserve(bodies);
    _byAngle.reserve(bodies);
}

void CrowdSpreader::Spread(std::vector<StepShape>& shapes, std::vector<StepBody>& bodies, float cellSize) {
    _anyCrowded = false;
    _cellArea = cellSize * cellSize;
    ClampFootprints();
    if (!MayCrowd(bodies, cellSize) || !FillCells(bodies, cellSize)) return;
    _anyCrowded = true;
    GroupCells();
    _crowded.assign(bodies.size(), 0);
    _move.assign(bodies.size(), glm::vec3(0.0f));
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        const std::int32_t cell = _bodyCell[b];
        if (cell < 0) continue;
        const Cell& c = _cells[static_cast<std::size_t>(cell)];
        _crowded[b] = c.group >= 0 && (IsOverfull(c) || bodies[b].wasCrowded);
        bodies[b].crowded = _crowded[b];
    }
    std::size_t groups = 0;
    for (const Cell& cell : _cells) groups = std::max(groups, static_cast<std::size_t>(cell.group + 1));
    CollectMembers(groups);
    RowCells();
    for (std::size_t g = 0; g < groups; ++g) LayOut(bodies, _groupStart[g], _groupStart[g + 1], cellSize);
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        bodies[b].position += _move[b];
        bodies[b].spread = _move[b];
    }
    MoveShapes(shapes, true);
}

// A body's footprint is the widest of its shapes on the ground. Bodies as wide
// as a cell are never crowded: one alone could overfill its cell.
void CrowdSpreader::ClampFootprints() {
    const float largest = 0.5f * std::sqrt(_cellArea);
    for (float& radius : _radius) {
        if (!(radius <= largest)) radius = 0.0f;
    }
}

// Most steps have no pile: the cells' fill is then summed in a plain block of
// the cells the bodies cover rather than in the hashed cells a pile needs.
// The sums run in body order as the filling does, so they agree to the bit.
bool CrowdSpreader::MayCrowd(const std::vector<StepBody>& bodies, float cellSize) {
    _footCell.clear();
    glm::ivec2 low{0}, high{-1};
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        if (_radius[b] <= 0.0f) continue;
        if (bodies[b].wasCrowded) return true;
        const glm::vec3 p = bodies[b].position;
        const glm::ivec2 cell{CellCoordinate(p.x, cellSize), CellCoordinate(p.z, cellSize)};
        low = _footCell.empty() ? cell : glm::min(low, cell);
        high = _footCell.empty() ? cell : glm::max(high, cell);
        _footCell.push_back(cell);
    }
    if (_footCell.size() < static_cast<std::size_t>(MIN_PILE)) return false;
    const std::int64_t spanX = std::int64_t{high.x} - low.x + 1;
    const std::int64_t cells = spanX * (std::int64_t{high.y} - low.y + 1);
    if (cells > static_cast<std::int64_t>(_footCell.size()) * DENSE_CELLS_PER_BODY + DENSE_CELLS_SPARE) return true;
    _blockFill.assign(static_cast<std::size_t>(cells), {0.0f, 0});
    std::size_t next = 0;
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        if (_radius[b] <= 0.0f) continue;
        const glm::ivec2 cell = _footCell[next++];
        const std::int64_t slot = (std::int64_t{cell.y} - low.y) * spanX + (std::int64_t{cell.x} - low.x);
        Fill& fill = _blockFill[static_cast<std::size_t>(slot)];
        fill.area += PI * _radius[b] * _radius[b];
        ++fill.count;
    }
    for (const Fill& fill : _blockFill) {
        if (fill.count >= MIN_PILE && fill.area > OVERFULL_FILL * _cellArea) return true;
    }
    return false;
}

// Returns whether any cell is overfull.
bool CrowdSpreader::FillCells(const std::vector<StepBody>& bodies, float cellSize) {
    std::size_t size = 16;
    while (size < bodies.size() * 2) size *= 2;
    _table.assign(size, -1);
    _tableMask = size - 1;
    _cells.clear();
    _bodyCell.assign(bodies.size(), -1);
    bool overfull = false;
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        if (_radius[b] <= 0.0f) continue;
        const glm::vec3 p = bodies[b].position;
        const int cell = FindOrAddCell(CellCoordinate(p.x, cellSize), CellCoordinate(p.z, cellSize));
        Cell& c = _cells[static_cast<std::size_t>(cell)];
        c.area += PI * _radius[b] * _radius[b];
        ++c.count;
        c.kept = c.kept || bodies[b].wasCrowded;
        _bodyCell[b] = cell;
        overfull = overfull || IsOverfull(c) || c.kept;
    }
    return overfull;
}

bool CrowdSpreader::IsOverfull(const Cell& cell) const {
    return cell.count >= MIN_PILE && cell.area > OVERFULL_FILL * _cellArea;
}

bool CrowdSpreader::IsCrowdedCell(const Cell& cell) const {
    return IsOverfull(cell) || (cell.kept && cell.area > KEEP_FILL * _cellArea);
}

int CrowdSpreader::FindOrAddCell(int x, int z) {
    const std::uint64_t key = Key(x, z);
    std::uint64_t slot = Hash(key) & _tableMask;
    for (; _table[slot] >= 0; slot = (slot + 1) & _tableMask) {
        if (_cells[static_cast<std::size_t>(_table[slot])].key == key) return _table[slot];
    }
    _table[slot] = static_cast<std::int32_t>(_cells.size());
    _cells.push_back({key, x, z, 0.0f, 0, -1, false});
    return _table[slot];
}

int CrowdSpreader::FindCell(int x, int z) const {
    const std::uint64_t key = Key(x, z);
    for (std::uint64_t slot = Hash(key) & _tableMask; _table[slot] >= 0; slot = (slot + 1) & _tableMask) {
        if (_cells[static_cast<std::size_t>(_table[slot])].key == key) return _table[slot];
    }
    return -1;
}

// Crowded cells touching each other, corners included, are one group, found
// breadth-first in the order the cells were first filled.
void CrowdSpreader::GroupCells() {
    int groups = 0;
    for (std::size_t start = 0; start < _cells.size(); ++start) {
        if (_cells[start].group >= 0 || !IsCrowdedCell(_cells[start])) continue;
        _queue.clear();
        _queue.push_back(static_cast<std::uint32_t>(start));
        _cells[start].group = groups;
        for (std::size_t head = 0; head < _queue.size(); ++head) {
            const Cell cell = _cells[_queue[head]];
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const int next = FindCell(cell.x + dx, cell.z + dz);
                    if (next < 0) continue;
                    Cell& neighbour = _cells[static_cast<std::size_t>(next)];
                    if (neighbour.group >= 0 || !IsCrowdedCell(neighbour)) continue;
                    neighbour.group = groups;
                    _queue.push_back(static_cast<std::uint32_t>(next));
                }
            }
        }
        ++groups;
    }
}

// Counting sort of the crowded bodies by group, each group in body order.
void CrowdSpreader::CollectMembers(std::size_t groups) {
    _groupStart.assign(groups + 2, 0);
    for (std::size_t b = 0; b < _crowded.size(); ++b) {
        if (_crowded[b]) ++_groupStart[static_cast<std::size_t>(_cells[static_cast<std::size_t>(_bodyCell[b])].group) + 2];
    }
    for (std::size_t g = 2; g < _groupStart.size(); ++g) _groupStart[g] += _groupStart[g - 1];
    _members.resize(_groupStart.back());
    for (std::size_t b = 0; b < _crowded.size(); ++b) {
        if (!_crowded[b]) continue;
        const auto group = static_cast<std::size_t>(_cells[static_cast<std::size_t>(_bodyCell[b])].group);
        _members[_groupStart[group + 1]++] = static_cast<std::uint32_t>(b);
    }
}

// The i-th body by distance from the centre goes to the radius that leaves
// room for every body nearer the centre, crowded or not; the j-th crowded
// body by direction goes to the j-th of evenly spaced directions. Both orders
// are kept, so the places stay put from step to step and each body heads for
// its own.
void CrowdSpreader::LayOut(std::vector<StepBody>& bodies, std::uint32_t first, std::uint32_t last, float cellSize) {
    glm::vec3 centre(0.0f);
    for (std::uint32_t m = first; m < last; ++m) centre += bodies[_members[m]].position;
    centre /= static_cast<float>(last - first);
    _byAngle.clear();
    float reach2 = 0.0f;
    for (std::uint32_t m = first; m < last; ++m) {
        const std::uint32_t b = _members[m];
        const glm::vec3 d = bodies[b].position - centre;
        const float distance2 = d.x * d.x + d.z * d.z;
        reach2 = std::max(reach2, distance2);
        _byAngle.push_back({DirectionKey(d, distance2, b), b});
    }
    CollectNear(bodies, centre, reach2, cellSize);
    const auto byKey = [](const Ranked& a, const Ranked& b) { return a.key < b.key || (a.key == b.key && a.body < b.body); };
    std::sort(_byDistance.begin(), _byDistance.end(), byKey);
    std::sort(_byAngle.begin(), _byAngle.end(), byKey);
    _targetRadius.resize(bodies.size());
    float area = 0.0f;
    for (const Ranked& r : _byDistance) {
        const float own = PI * _radius[r.body] * _radius[r.body];
        _targetRadius[r.body] = std::sqrt((area + 0.5f * own) / (PI * SPREAD_FILL));
        area += own;
    }
    const float count = static_cast<float>(_byAngle.size());
    for (std::size_t j = 0; j < _byAngle.size(); ++j) {
        const std::uint32_t b = _byAngle[j].body;
        const float angle = 2.0f * PI * (static_cast<float>(j) + 0.5f) / count - PI;
        const glm::vec3 place =
            centre + _targetRadius[b] * glm::vec3(PortableMath::Cos(angle), 0.0f, PortableMath::Sin(angle));
        glm::vec3 move = (place - bodies[b].position) * bodies[b].freeAxes;
        move.y = 0.0f;
        const float length = glm::length(move);
        const float limit = MAX_STEP_RADII * _radius[b];
        _move[b] = length > limit ? move * (limit / length) : move;
    }
}

// Every body that may be spread (crowded or not) within `reach2` of the
// centre, by squared distance, read from the cells around it.
void CrowdSpreader::CollectNear(const std::vector<StepBody>& bodies, const glm::vec3& centre, float reach2,
                                float cellSize) {
    _byDistance.clear();
    const float reach = std::sqrt(reach2);
    const int x0 = CellCoordinate(centre.x - reach, cellSize), x1 = CellCoordinate(centre.x + reach, cellSize);
    const int z0 = CellCoordinate(centre.z - reach, cellSize), z1 = CellCoordinate(centre.z + reach, cellSize);
    for (int x = x0; x <= x1; ++x) {
        for (int z = z0; z <= z1; ++z) {
            const int cell = FindCell(x, z);
            if (cell < 0) continue;
            for (std::uint32_t e = _cellStart[static_cast<std::size_t>(cell)]; e < _cellStart[static_cast<std::size_t>(cell) + 1]; ++e) {
                const std::uint32_t b = _cellBodies[e];
                const glm::vec3 d = bodies[b].position - centre;
                const float distance2 = d.x * d.x + d.z * d.z;
                if (distance2 <= reach2) _byDistance.push_back({distance2, b});
            }
        }
    }
}

// Counting sort of the bodies by cell.
void CrowdSpreader::RowCells() {
    _cellStart.assign(_cells.size() + 2, 0);
    for (std::int32_t cell : _bodyCell) {
        if (cell >= 0) ++_cellStart[static_cast<std::size_t>(cell) + 2];
    }
    for (std::size_t c = 2; c < _cellStart.size(); ++c) _cellStart[c] += _cellStart[c - 1];
    _cellBodies.resize(_cellStart.back());
    for (std::size_t b = 0; b < _bodyCell.size(); ++b) {
        if (_bodyCell[b] >= 0) _cellBodies[_cellStart[static_cast<std::size_t>(_bodyCell[b]) + 1]++] = static_cast<std::uint32_t>(b);
    }
}

void CrowdSpreader::HoldBack(std::vector<StepShape>& shapes, std::vector<StepBody>& bodies) {
    bool any = false;
    _move.assign(bodies.size(), glm::vec3(0.0f));
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        if (!bodies[b].settling || _radius[b] <= 0.0f) continue;
        const glm::vec3 moved = bodies[b].position - bodies[b].start;
        const float length = glm::length(moved);
        const float limit = MAX_STEP_RADII * _radius[b];
        if (length <= limit) continue;
        _move[b] = moved * (limit / length) - moved;
        bodies[b].position += _move[b];
        any = true;
    }
    // The boxes follow the whole step's move afterwards, this part included.
    if (any) MoveShapes(shapes, false);
}

void CrowdSpreader::MoveShapes(std::vector<StepShape>& shapes, bool boxes) const {
    for (StepShape& s : shapes) {
        if (s.body < 0 || !s.dynamic) continue;
        const glm::vec3 move = _move[static_cast<std::size_t>(s.body)];
        s.shape.center += move;
        if (!boxes) continue;
        s.min += move;
        s.max += move;
    }
}

}  // namespace Vosk::Engine
