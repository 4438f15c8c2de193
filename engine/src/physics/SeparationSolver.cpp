#include "SeparationSolver.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <algorithm>
#include <limits>


namespace Vosk::Engine {
namespace {

constexpr float MOVED_EPSILON = 1e-12f;
constexpr float FROZEN_EPSILON = 1e-6f;
constexpr int UNREACHED = std::numeric_limits<int>::max();
// More than one ordered pass settles bodies wedged between several supports.
constexpr int SUPPORT_PASSES = 3;

// Four floats met at once; each is worked out exactly as on its own.
using Lanes = float __attribute__((vector_size(16)));
using LaneBits = std::int32_t __attribute__((vector_size(16)));

// The four floats of `record` from `offset` on.
template <class Record>
Lanes LoadLanes(const Record& record, std::size_t offset) {
    Lanes lanes;
    std::memcpy(&lanes, reinterpret_cast<const unsigned char*>(&record) + offset, sizeof lanes);
    return lanes;
}

template <class Record>
void StoreLanes(Record& record, std::size_t offset, const Lanes& lanes) {
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + offset, &lanes, sizeof lanes);
}

// The spheres' contact as ShapeContact::Spheres works it out, with the
// difference of the centres' fourth floats masked off.
bool SpheresMeet(const Lanes& centerA, float radiusA, const Lanes& centerB, float radiusB, Lanes& normal,
                 float& separation) {
    const LaneBits xyz = {-1, -1, -1, 0};
    const Lanes d = reinterpret_cast<Lanes>(reinterpret_cast<LaneBits>(centerB - centerA) & xyz);
    const Lanes squares = d * d;
    const float length2 = squares[0] + squares[1] + squares[2];
    const float reach = radiusA + radiusB;
    if (length2 >= reach * reach) return false;
    const float distance = std::sqrt(length2);
    normal = distance > 1e-7f ? d * (1.0f / distance) : Lanes{1.0f, 0.0f, 0.0f, 0.0f};
    separation = distance - radiusA - radiusB;
    return separation < 0.0f;
}

// `value`, negated when `turn` is set, without a branch on it.
float Turned(float value, bool turn) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits ^= static_cast<std::uint32_t>(turn) << 31;
    std::memcpy(&value, &bits, sizeof bits);
    return value;
}

std::uint32_t Shape(int shape) { return static_cast<std::uint32_t>(shape); }

glm::vec3 DirectionOf(const glm::vec3& v) {
    const float length2 = glm::dot(v, v);
    return length2 > MOVED_EPSILON ? v / std::sqrt(length2) : glm::vec3(0.0f);
}

}  // namespace

void SeparationSolver::Reserve(std::size_t bodies, std::size_t pairs) {
    _packed.reserve(bodies);
    _body.reserve(bodies);
    _bodyPairs.reserve(pairs);
    _relaxOrder.reserve(pairs);
    _apart.reserve(pairs);
    _pairWave.reserve(pairs);
    _lastWave.reserve(bodies);
    _waveStart.reserve(pairs + 2);
    _solidPairs.reserve(pairs);
    _bodyShapes.Reserve(bodies, bodies);
    _bodyPairRows.Reserve(bodies, pairs * 2);
    _solidPairRows.Reserve(bodies, pairs);
    _pushedBySolids.reserve(bodies);
    _order.reserve(bodies);
    _moves.reserve(pairs * 3);
    _undecided.reserve(pairs * 2);
}

void SeparationSolver::Solve(std::vector<StepShape>& shapes, std::vector<StepBody>& bodies,
                       const std::vector<StepPair>& candidates, int iterations) {
    _shapes = &shapes;
    _bodies = &bodies;
    Pack();
    SelectPairs(candidates);
    BuildAllRows();
    Relax(iterations);
    OrderBySupport();
    DecideMoves();
    Place();
    Unpack();
}

void SeparationSolver::Pack() {
    const std::vector<StepShape>& shapes = *_shapes;
    const std::vector<StepBody>& bodies = *_bodies;
    _packed.resize(shapes.size());
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        const ColliderShape& shape = shapes[s].shape;
        _packed[s] = {shape.center,      shape.radius,      static_cast<std::uint32_t>(shapes[s].body),
                      shape.type == ColliderShape::Type::Sphere, shapes[s].trigger, shapes[s].dynamic, false};
    }
    BuildRows(
        shapes.size(),
        [&](std::uint32_t s, auto add) {
            if (_packed[s].dynamic) add(_packed[s].body, s);
        },
        _bodyShapes);
    _body.resize(bodies.size());
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        Body& body = _body[b];
        body.position = bodies[b].position;
        body.freeAxes = bodies[b].freeAxes;
        body.unused = 0.0f;
        body.soleSphere = 0.0f;
        body.ahead = DirectionOf(bodies[b].motion);
        body.level = UNREACHED;
        const std::uint32_t first = _bodyShapes.start[b];
        if (_bodyShapes.start[b + 1] != first + 1) continue;
        Packed& sole = _packed[_bodyShapes.items[first]];
        if (!sole.sphere) continue;
        sole.sole = true;
        body.soleSphere = 1.0f;
        body.center = sole.center;
        body.radius = sole.radius;
    }
}

// Only dynamic bodies and their shapes are ever moved.
void SeparationSolver::Unpack() {
    std::vector<StepShape>& shapes = *_shapes;
    std::vector<StepBody>& bodies = *_bodies;
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        if (_packed[s].dynamic) shapes[s].shape.center = Center(static_cast<int>(s));
    }
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        if (bodies[b].dynamic) bodies[b].position = _body[b].position;
    }
}

// A box's record is kept where the passes moved it (bodies of boxes are few),
// so only spheres are met from the packed rows.
ShapeContact SeparationSolver::WithBox(int a, int b) const {
    const Packed& pa = _packed[static_cast<std::size_t>(a)];
    const Packed& pb = _packed[static_cast<std::size_t>(b)];
    if (pa.sphere) return ShapeContact::SphereBox(Center(a), pa.radius, Box(b));
    if (pb.sphere) {
        ShapeContact flipped = ShapeContact::SphereBox(Center(b), pb.radius, Box(a));
        flipped.normal = -flipped.normal;
        return flipped;
    }
    return ShapeContact::Between(Box(a), Box(b));
}

void SeparationSolver::SelectPairs(const std::vector<StepPair>& candidates) {
    _bodyPairs.clear();
    _solidPairs.clear();
    for (const StepPair& p : candidates) {
        const Packed& a = _packed[static_cast<std::size_t>(p.a)];
        const Packed& b = _packed[static_cast<std::size_t>(p.b)];
        if (a.trigger || b.trigger || (!a.dynamic && !b.dynamic)) continue;
        if (a.dynamic && b.dynamic) {
            const bool spheres = a.sole && b.sole;
            _bodyPairs.push_back(spheres ? BodyPair{a.body, b.body, true} : BodyPair{Shape(p.a), Shape(p.b), false});
        } else {
            const StepPair solid = a.dynamic ? p : StepPair{p.b, p.a};
            if (CanMoveBodyOutOf(solid)) _solidPairs.push_back(solid);
        }
    }
}

// A solid that could only move a body along its frozen axes (the ground
// under a body held at its height) is left out of the step.
bool SeparationSolver::CanMoveBodyOutOf(const StepPair& solid) const {
    const glm::vec3 normal = Contact(solid.a, solid.b).normal;
    const glm::vec3 followed = normal * _body[BodyIndex(solid.a)].freeAxes;
    return glm::dot(followed, followed) > FROZEN_EPSILON;
}

void SeparationSolver::BuildAllRows() {
    BuildRows(
        _bodyPairs.size(),
        [&](std::uint32_t i, auto add) {
            const BodyPair& p = _bodyPairs[i];
            if (p.spheres) {
                add(p.a, Side{p.b, NO_SHAPE, NO_SHAPE, true, true});
                add(p.b, Side{p.a, NO_SHAPE, NO_SHAPE, false, true});
                return;
            }
            const int a = static_cast<int>(p.a);
            const int b = static_cast<int>(p.b);
            add(BodyIndex(a), Side{BodyIndex(b), a, b, true, false});
            add(BodyIndex(b), Side{BodyIndex(a), b, a, false, false});
        },
        _bodyPairRows);
    BuildRows(
        _solidPairs.size(), [&](std::uint32_t i, auto add) { add(BodyIndex(_solidPairs[i].a), _solidPairs[i]); },
        _solidPairRows);
}

// Counting sort by body: `bodiesOf(i, add)` calls add(body, entry) for each
// body the i-th item belongs to, with what the body's row keeps of it.
template <class Item, class BodiesOf>
void SeparationSolver::BuildRows(std::size_t count, BodiesOf&& bodiesOf, Rows<Item>& rows) {
    const std::size_t bodyCount = _bodies->size();
    rows.start.assign(bodyCount + 1, 0);
    for (std::uint32_t i = 0; i < count; ++i) bodiesOf(i, [&](std::size_t b, const Item&) { ++rows.start[b + 1]; });
    for (std::size_t b = 0; b < bodyCount; ++b) rows.start[b + 1] += rows.start[b];
    rows.items.resize(rows.start[bodyCount]);
    rows.cursor.assign(rows.start.begin(), rows.start.end() - 1);
    for (std::uint32_t i = 0; i < count; ++i) {
        bodiesOf(i, [&](std::size_t b, const Item& entry) { rows.items[rows.cursor[b]++] = entry; });
    }
}

// Waves scatter the pairs over memory: they pay where most pairs meet, and
// so wait on each other, not where most stand apart. A step's first round
// judges that for the next, which mostly meets the same crowd.
void SeparationSolver::Relax(int iterations) {
    _pushedBySolids.assign(_bodies->size(), glm::vec3(0.0f));
    const bool inWaves = _relaxInWaves;
    if (inWaves) ScheduleRelaxation();
    std::vector<BodyPair>& order = inWaves ? _relaxOrder : _bodyPairs;
    for (int i = 0; i < iterations; ++i) {
        if (i == 0) {
            std::size_t meeting = 0;
            for (BodyPair& p : order) {
                if (p.spheres) {
                    p.met = SplitSpheres(p.a, p.b);
                    meeting += p.met;
                } else {
                    SplitApart(static_cast<int>(p.a), static_cast<int>(p.b));
                }
            }
            if (inWaves && iterations > 1 && meeting * 2 >= order.size()) GroupByMeeting();
            _relaxInWaves = meeting * 3 >= order.size();
        } else {
            for (const BodyPair& p : order) {
                if (p.spheres) {
                    SplitSpheres(p.a, p.b);
                } else {
                    SplitApart(static_cast<int>(p.a), static_cast<int>(p.b));
                }
            }
        }
        for (const StepPair& p : _solidPairs) _pushedBySolids[BodyIndex(p.a)] += PushOutOfSolid(p);
    }
}

// A pair that met in one round mostly meets in the next, and the order
// within a wave is free: where most pairs meet, putting each wave's meeting
// pairs first spares the processor guessing pair by pair which way each goes.
// Both groups keep their order, so the pairs stay in the order of their
// bodies in memory.
void SeparationSolver::GroupByMeeting() {
    BodyPair* const pairs = _relaxOrder.data();
    std::uint32_t begin = 0;
    for (std::size_t w = 1; w + 1 < _waveStart.size(); ++w) {
        const std::uint32_t end = _waveStart[w];
        _apart.clear();
        std::uint32_t met = begin;
        for (std::uint32_t k = begin; k < end; ++k) {
            if (pairs[k].met) {
                pairs[met++] = pairs[k];
            } else {
                _apart.push_back(pairs[k]);
            }
        }
        std::copy(_apart.begin(), _apart.end(), pairs + met);
        begin = end;
    }
}

// Each pair goes one wave after the last pairs of both its bodies, and the
// waves are met in turn. So every body still meets its pairs in their own
// order, and the relaxation ends exactly where it would pair by pair; but the
// pairs of one wave share no body, so the processor overlaps their work
// instead of each waiting on the one before.
void SeparationSolver::ScheduleRelaxation() {
    const std::size_t count = _bodyPairs.size();
    _lastWave.assign(_bodies->size(), 0);
    _pairWave.resize(count);
    std::uint32_t waves = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const BodyPair& p = _bodyPairs[k];
        const std::uint32_t a = p.spheres ? p.a : BodyIndex(static_cast<int>(p.a));
        const std::uint32_t b = p.spheres ? p.b : BodyIndex(static_cast<int>(p.b));
        const std::uint32_t wave = std::max(_lastWave[a], _lastWave[b]) + 1;
        _lastWave[a] = wave;
        _lastWave[b] = wave;
        _pairWave[k] = wave;
        waves = std::max(waves, wave);
    }
    _waveStart.assign(waves + 2, 0);
    for (std::size_t k = 0; k < count; ++k) ++_waveStart[_pairWave[k] + 1];
    for (std::uint32_t w = 1; w < waves + 2; ++w) _waveStart[w] += _waveStart[w - 1];
    _relaxOrder.resize(count);
    for (std::size_t k = 0; k < count; ++k) _relaxOrder[_waveStart[_pairWave[k]]++] = _bodyPairs[k];
}

// Breadth-first from the bodies pressing on solids, through bodies resting on
// them, so every body comes after its supports. A body presses the way game
// code moved it; one that did not move presses the way its support does, and
// one pressing on a solid without moving presses into the solid.
//
// The moves are decided in the same walk, so the passes agree on who rests on
// whom: per placed body, in the order of its pairs, the supports it steps out
// of and the neighbours it shares an overlap with (each side-by-side pair once
// a pass; an unplaced neighbour is never visited, so the placed one takes it),
// then the solids it steps out of. Laid out in the order the bodies are placed.
// A body rests on a neighbour nearer the solid that lies ahead of it; levels
// differ between the two, so at most one of a pair rests on the other.
//
// When a body's turn comes, every body at its level or below has been reached,
// so a reached neighbour's level and direction are final and the move can be
// told at once. A neighbour that is not reached yet and does not rest on this
// body now may still be reached later. If it has a direction of its own and
// this body is its pair's first, it takes the share either way; otherwise
// where its share would go is kept and settled once the walk is over.
void SeparationSolver::OrderBySupport() {
    const std::size_t bodyCount = _bodies->size();
    // A side gives at most one move and a solid pair one: the lists are sized
    // for that (growing only past their peak) and filled without a check.
    const std::size_t most = _bodyPairRows.items.size() + _solidPairs.size();
    if (_moves.size() < most) _moves.resize(most);
    if (_undecided.size() < _bodyPairRows.items.size()) _undecided.resize(_bodyPairRows.items.size());
    Move* next = _moves.data();
    Undecided* undecided = _undecided.data();
    // Each body joins the order at most once. The walk keeps its own copies
    // of the lists' addresses: the moves it writes might otherwise be taken
    // to change them.
    _order.resize(bodyCount);
    std::uint32_t* const order = _order.data();
    std::size_t count = 0;
    Body* const bodies = _body.data();
    const std::uint32_t* const start = _bodyPairRows.start.data();
    const Side* const sides = _bodyPairRows.items.data();
    for (std::uint32_t b = 0; b < bodyCount; ++b) {
        const glm::vec3 held = DirectionOf(_pushedBySolids[b]);
        if (held == glm::vec3(0.0f)) continue;
        Body& body = bodies[b];
        if (body.ahead == glm::vec3(0.0f)) body.ahead = -held;
        body.level = 0;
        order[count++] = b;
    }
    for (std::size_t head = 0; head < count; ++head) {
        const std::uint32_t b = order[head];
        const Body& body = bodies[b];
        // The next body's row lies anywhere in the rows; asking for it now
        // overlaps its fetch with this body's turn.
        if (head + 1 < count) __builtin_prefetch(sides + start[order[head + 1]]);
        for (std::uint32_t e = start[b]; e < start[b + 1]; ++e) {
            const Side& side = sides[e];
            Body& other = bodies[side.otherBody];
            const glm::vec3& ownCenter = side.spheres ? body.center : Center(side.own);
            const glm::vec3& otherCenter = side.spheres ? other.center : Center(side.other);
            if (other.level == UNREACHED) {
                const glm::vec3 ahead = other.ahead == glm::vec3(0.0f) ? body.ahead : other.ahead;
                if (LiesAhead(ownCenter, otherCenter, ahead)) {
                    other.level = body.level + 1;
                    other.ahead = ahead;
                    order[count++] = side.otherBody;
                } else if (side.isA && other.ahead != glm::vec3(0.0f)) {
                    *next++ = side.spheres ? Move{b, side.otherBody, Kind::SHARE_SPHERES}
                                           : Move{Shape(side.own), Shape(side.other), Kind::SHARE};
                } else {
                    *undecided++ = {static_cast<std::uint32_t>(next - _moves.data()), b, e, false};
                }
                continue;
            }
            // Which of the two rests on the other is a toss-up in a packed
            // crowd, so both questions are worked out as one and the move is
            // written whether it is kept or not: a guess the processor keeps
            // getting wrong costs more than the arithmetic.
            const bool below = other.level < body.level;
            const bool above = body.level < other.level;
            // Below: the neighbour lies ahead of this body; above: this body
            // lies ahead of the neighbour. The one offset serves both, turned.
            const glm::vec3 toOther = otherCenter - ownCenter;
            const float forward = glm::dot(toOther, *(below ? &body.ahead : &other.ahead));
            const float along = Turned(forward, !below);
            const bool lies = !(along < 0.0f) & (along >= CONE_COSINE * glm::length(toOther));
            const bool stepOut = below & lies;
            const bool share = side.isA & !(lies & (below | above));
            const Kind sphereKind = stepOut ? Kind::STEP_OUT_SPHERES : Kind::SHARE_SPHERES;
            const Kind shapeKind = stepOut ? Kind::STEP_OUT : Kind::SHARE;
            *next = side.spheres ? Move{b, side.otherBody, sphereKind} : Move{Shape(side.own), Shape(side.other), shapeKind};
            next += stepOut | share;
        }
        const bool sphere = body.soleSphere != 0.0f;
        for (std::uint32_t e = _solidPairRows.start[b]; e < _solidPairRows.start[b + 1]; ++e) {
            const StepPair& p = _solidPairRows.items[e];
            *next++ = sphere ? Move{b, Shape(p.b), Kind::SOLID_SPHERE} : Move{Shape(p.a), Shape(p.b), Kind::SOLID};
        }
    }
    _moveCount = static_cast<std::size_t>(next - _moves.data());
    _undecidedCount = static_cast<std::size_t>(undecided - _undecided.data());
}

// A neighbour the walk left behind takes its share from the placed body only
// if it was never reached, or if it was reached but the placed body, its
// pair's first, does not lie ahead of it. Most are reached, so the list is
// opened up only for the shares taken, from its end so each move is shifted
// once.
void SeparationSolver::DecideMoves() {
    std::size_t taken = 0;
    for (std::size_t k = 0; k < _undecidedCount; ++k) {
        Undecided& u = _undecided[k];
        const Side& side = _bodyPairRows.items[u.side];
        const Body& other = _body[side.otherBody];
        if (other.level == UNREACHED) {
            u.taken = true;
        } else if (side.isA) {
            const glm::vec3& ownCenter = side.spheres ? _body[u.body].center : Center(side.own);
            const glm::vec3& otherCenter = side.spheres ? other.center : Center(side.other);
            u.taken = !LiesAhead(ownCenter, otherCenter, other.ahead);
        }
        taken += u.taken;
    }
    if (taken == 0) return;
    Move* const moves = _moves.data();
    std::size_t tail = _moveCount;
    _moveCount += taken;
    for (std::size_t k = _undecidedCount; k-- > 0;) {
        const Undecided& u = _undecided[k];
        if (!u.taken) continue;
        std::copy_backward(moves + u.move, moves + tail, moves + tail + taken);
        --taken;
        const Side& side = _bodyPairRows.items[u.side];
        moves[u.move + taken] = side.spheres ? Move{u.body, side.otherBody, Kind::SHARE_SPHERES}
                                             : Move{Shape(side.own), Shape(side.other), Kind::SHARE};
        tail = u.move;
    }
}

// The ordered passes, then every body out of the solids once more (a body
// moves only itself out of a solid, so the pairs' order serves).
void SeparationSolver::Place() {
    const Move* const end = _moves.data() + _moveCount;
    for (int pass = 0; pass < SUPPORT_PASSES; ++pass) {
        for (const Move* m = _moves.data(); m != end;) {
            if (m->kind == Kind::SHARE_SPHERES || m->kind == Kind::STEP_OUT_SPHERES) {
                const std::uint32_t own = m->own;
                Held body = Hold(own);
                do {
                    if (m->kind == Kind::SHARE_SPHERES) {
                        SplitSpheres(body, m->other);
                    } else {
                        StepOutOfSphere(body, m->other);
                    }
                    ++m;
                } while (m != end && m->own == own &&
                         (m->kind == Kind::SHARE_SPHERES || m->kind == Kind::STEP_OUT_SPHERES));
                Release(own, body);
                continue;
            }
            switch (m->kind) {
                case Kind::SOLID_SPHERE: PushSphereOutOf(m->own, static_cast<int>(m->other)); break;
                case Kind::SHARE: SplitApart(static_cast<int>(m->own), static_cast<int>(m->other)); break;
                case Kind::STEP_OUT:
                case Kind::SOLID: PushOut(static_cast<int>(m->own), static_cast<int>(m->other)); break;
                case Kind::SHARE_SPHERES:
                case Kind::STEP_OUT_SPHERES: break;
            }
            ++m;
        }
    }
    for (const StepPair& p : _solidPairs) PushOutOfSolid(p);
}

// A body carries all of its shapes with it.
inline void SeparationSolver::MoveBody(std::uint32_t b, const glm::vec3& delta) {
    Body& body = _body[b];
    body.position += delta;
    if (body.soleSphere != 0.0f) {
        body.center += delta;
        return;
    }
    for (std::uint32_t e = _bodyShapes.start[b]; e < _bodyShapes.start[b + 1]; ++e) {
        Packed& shape = _packed[_bodyShapes.items[e]];
        shape.center += delta;
        if (!shape.sphere) (*_shapes)[_bodyShapes.items[e]].shape.center += delta;
    }
}

inline glm::vec3 SeparationSolver::PushOut(int shape, int from) {
    ShapeContact contact;
    if (!Overlap(shape, from, contact)) return glm::vec3(0.0f);
    const std::uint32_t b = BodyIndex(shape);
    const glm::vec3 step = contact.normal * contact.separation * _body[b].freeAxes;
    MoveBody(b, step);
    return step;
}

inline SeparationSolver::Held SeparationSolver::Hold(std::uint32_t b) const {
    const Body& body = _body[b];
    return {LoadLanes(body, offsetof(Body, center)), LoadLanes(body, offsetof(Body, position)),
            LoadLanes(body, offsetof(Body, freeAxes))};
}

inline void SeparationSolver::Release(std::uint32_t b, const Held& held) {
    Body& body = _body[b];
    StoreLanes(body, offsetof(Body, position), held.position);
    StoreLanes(body, offsetof(Body, center), held.center);
}

inline void SeparationSolver::StepOutOfSphere(Held& body, std::uint32_t from) {
    Lanes normal;
    float separation;
    const Body& other = _body[from];
    const Lanes otherCenter = LoadLanes(other, offsetof(Body, center));
    if (!SpheresMeet(body.center, body.center[3], otherCenter, other.radius, normal, separation)) return;
    const Lanes step = normal * separation * body.freeAxes;
    body.position += step;
    body.center += step;
}

inline glm::vec3 SeparationSolver::PushSphereOutOf(std::uint32_t b, int from) {
    Body& body = _body[b];
    const Packed& solid = _packed[static_cast<std::size_t>(from)];
    ShapeContact contact;
    if (solid.sphere) {
        if (!SpheresOverlap(body.center, body.radius, solid.center, solid.radius, contact)) return glm::vec3(0.0f);
    } else {
        contact = ShapeContact::SphereBox(body.center, body.radius, Box(from));
        if (!(contact.separation < 0.0f)) return glm::vec3(0.0f);
    }
    const glm::vec3 step = contact.normal * contact.separation * body.freeAxes;
    body.position += step;
    body.center += step;
    return step;
}

inline glm::vec3 SeparationSolver::PushOutOfSolid(const StepPair& solid) {
    const std::uint32_t b = BodyIndex(solid.a);
    return _body[b].soleSphere != 0.0f ? PushSphereOutOf(b, solid.b) : PushOut(solid.a, solid.b);
}

// Each overlap is shared equally, except along an axis one body may not move
// on, where the other takes all of it. (Free axes are 0 or 1, so the shares
// come out as 1/2, 1 or 0 without dividing.)
inline void SeparationSolver::SplitApart(int a, int b) {
    ShapeContact contact;
    if (!Overlap(a, b, contact)) return;
    const std::uint32_t bodyA = BodyIndex(a);
    const std::uint32_t bodyB = BodyIndex(b);
    const glm::vec3 freeA = _body[bodyA].freeAxes;
    const glm::vec3 freeB = _body[bodyB].freeAxes;
    const glm::vec3 correction = contact.normal * -contact.separation;
    MoveBody(bodyA, -correction * freeA * (1.0f - 0.5f * freeB));
    MoveBody(bodyB, correction * freeB * (1.0f - 0.5f * freeA));
}

inline void SeparationSolver::SplitSpheres(Held& a, std::uint32_t b) {
    Body& bodyB = _body[b];
    const Lanes centerB = LoadLanes(bodyB, offsetof(Body, center));
    Lanes normal;
    float separation;
    if (!SpheresMeet(a.center, a.center[3], centerB, bodyB.radius, normal, separation)) return;
    const Lanes freeB = LoadLanes(bodyB, offsetof(Body, freeAxes));
    const Lanes correction = normal * -separation;
    const Lanes moveA = -correction * a.freeAxes * (1.0f - 0.5f * freeB);
    const Lanes moveB = correction * freeB * (1.0f - 0.5f * a.freeAxes);
    a.position += moveA;
    a.center += moveA;
    StoreLanes(bodyB, offsetof(Body, position), LoadLanes(bodyB, offsetof(Body, position)) + moveB);
    StoreLanes(bodyB, offsetof(Body, center), centerB + moveB);
}

inline bool SeparationSolver::SplitSpheres(std::uint32_t a, std::uint32_t b) {
    Body& bodyA = _body[a];
    Body& bodyB = _body[b];
    const Lanes centerA = LoadLanes(bodyA, offsetof(Body, center));
    const Lanes centerB = LoadLanes(bodyB, offsetof(Body, center));
    Lanes normal;
    float separation;
    if (!SpheresMeet(centerA, bodyA.radius, centerB, bodyB.radius, normal, separation)) return false;
    const Lanes freeA = LoadLanes(bodyA, offsetof(Body, freeAxes));
    const Lanes freeB = LoadLanes(bodyB, offsetof(Body, freeAxes));
    const Lanes correction = normal * -separation;
    const Lanes moveA = -correction * freeA * (1.0f - 0.5f * freeB);
    const Lanes moveB = correction * freeB * (1.0f - 0.5f * freeA);
    StoreLanes(bodyA, offsetof(Body, position), LoadLanes(bodyA, offsetof(Body, position)) + moveA);
    StoreLanes(bodyA, offsetof(Body, center), centerA + moveA);
    StoreLanes(bodyB, offsetof(Body, position), LoadLanes(bodyB, offsetof(Body, position)) + moveB);
    StoreLanes(bodyB, offsetof(Body, center), centerB + moveB);
    return true;
}

}  // namespace Vosk::Engine
