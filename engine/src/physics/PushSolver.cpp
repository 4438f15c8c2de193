/*
 * Separates overlapping dynamic bodies from each other and from non-dynamic shapes, writing the
 * result only to the body positions; the shape records stay as they were. Pairs are collected
 * once, before anything moves, and the relaxation, the sweep and the closing push all work from
 * those two lists. Contacts are measured anew from the current body positions, so each push sees
 * the ones before it and the order of pairs affects the outcome. The relaxation also marks the
 * bodies that solids pushed, and the sweep starts from them.
 */
#include "PushSolver.h"

#include "ShapeContact.h"

namespace Vosk::Engine {
namespace {

// Candidate pairs are found once a step on boxes grown by this much, so pairs
// that come into contact while bodies are pushed are still resolved.
constexpr float PAIR_MARGIN = 0.1f;
// Compared with a squared length, so a push counts as movement from about 1e-6 units.
constexpr float MOVED_EPSILON = 1e-12f;

enum : char { UNSEEN = 0, QUEUED = 1, PLACED = 2 };

}  // namespace

void PushSolver::Solve(std::vector<StepShape>& shapes, std::vector<StepBody>& bodies, const LayerMatrix& layers,
                       float cellSize, int iterations) {
    _shapes = &shapes;
    _bodies = &bodies;
    FindPairs(layers, cellSize);
    _pressed.assign(bodies.size(), 0);
    Relax(iterations);
    // Rows depend on the pair lists alone, not on positions, so they can be built after the
    // relaxation. Solid pairs are filed under `a` only, since the solid may have no body to index
    // by.
    BuildAdjacency(_bodyPairs, true, _bodyAdjacency);
    BuildAdjacency(_solidPairs, false, _solidAdjacency);
    Sweep();
    // Bodies the sweep never reached also need this, as a later split in the last round may have
    // pushed them back into a solid.
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        if (bodies[b].dynamic) PushOutOfSolids(static_cast<int>(b));
    }
}

void PushSolver::FindPairs(const LayerMatrix& layers, float cellSize) {
    const std::vector<StepShape>& shapes = *_shapes;
    _grid.Clear(cellSize);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const StepShape& s = shapes[i];
        if (s.trigger) continue;
        _grid.Add(static_cast<int>(i), s.min - PAIR_MARGIN, s.max + PAIR_MARGIN, s.dynamic);
    }
    _grid.Finish();
    _bodyPairs.clear();
    _solidPairs.clear();
    // The code below relies on `a` being the dynamic shape of each pair: its body index is used
    // unchecked.
    _grid.ForEachPair([&](int a, int b) {
        const StepShape& sa = shapes[a];
        const StepShape& sb = shapes[b];
        if (sa.body == sb.body || layers.Ignores(sa.layer, sb.layer)) return;
        (sb.dynamic ? _bodyPairs : _solidPairs).push_back({a, b});
    });
}

void PushSolver::Relax(int iterations) {
    for (int i = 0; i < iterations; ++i) {
        for (const Pair& p : _bodyPairs) SplitApart(p.a, p.b);
        for (const Pair& p : _solidPairs) {
            // A push that frozen axes cancel returns false, so ground under a body held at its
            // height does not start a sweep there.
            if (PushOut(p.a, p.b)) _pressed[static_cast<std::size_t>((*_shapes)[p.a].body)] = 1;
        }
    }
}

// Breadth-first from the bodies that pressed on a solid: each body leaves the
// bodies placed before it (nearer the solid) untouched and steps fully out of
// them, then out of the solids.
void PushSolver::Sweep() {
    const std::vector<StepShape>& shapes = *_shapes;
    _state.assign(_bodies->size(), UNSEEN);
    _order.clear();
    for (std::uint32_t b = 0; b < _pressed.size(); ++b) {
        if (!_pressed[b]) continue;
        _state[b] = QUEUED;
        _order.push_back(b);
    }
    for (std::size_t head = 0; head < _order.size(); ++head) {
        // Copied, because the push_back below may reallocate `_order`.
        const std::uint32_t b = _order[head];
        for (std::uint32_t e = _bodyAdjacency.start[b]; e < _bodyAdjacency.start[b + 1]; ++e) {
            const Pair& p = _bodyPairs[_bodyAdjacency.pairs[e]];
            const auto other = static_cast<std::uint32_t>(shapes[p.a].body == static_cast<int>(b) ? shapes[p.b].body
                                                                                                 : shapes[p.a].body);
            if (_state[other] != UNSEEN) continue;
            // Marked on entry to the queue, so a body touching several queued ones is listed once.
            _state[other] = QUEUED;
            _order.push_back(other);
        }
    }
    for (std::uint32_t b : _order) {
        for (std::uint32_t e = _bodyAdjacency.start[b]; e < _bodyAdjacency.start[b + 1]; ++e) {
            const Pair& p = _bodyPairs[_bodyAdjacency.pairs[e]];
            const bool bIsA = shapes[p.a].body == static_cast<int>(b);
            const int own = bIsA ? p.a : p.b;
            const int other = bIsA ? p.b : p.a;
            if (_state[static_cast<std::size_t>(shapes[other].body)] == PLACED) PushOut(own, other);
        }
        PushOutOfSolids(static_cast<int>(b));
        // Set only after the body's own pushes, so of two neighbours just the later one steps
        // aside.
        _state[b] = PLACED;
    }
}

void PushSolver::PushOutOfSolids(int body) {
    const auto b = static_cast<std::size_t>(body);
    for (std::uint32_t e = _solidAdjacency.start[b]; e < _solidAdjacency.start[b + 1]; ++e) {
        const Pair& p = _solidPairs[_solidAdjacency.pairs[e]];
        PushOut(p.a, p.b);
    }
}

void PushSolver::BuildAdjacency(const std::vector<Pair>& pairs, bool bothSides, Adjacency& adjacency) {
    const std::vector<StepShape>& shapes = *_shapes;
    const std::size_t bodyCount = _bodies->size();
    adjacency.start.assign(bodyCount + 1, 0);
    for (const Pair& p : pairs) {
        // Counts go one place late so the running sum turns them into row starts: pairs (0,1) and
        // (1,2) over three bodies, both sides, count as 0,1,2,1 and sum to 0,1,3,4, giving body 1
        // entries 1 and 2.
        ++adjacency.start[static_cast<std::size_t>(shapes[p.a].body) + 1];
        if (bothSides) ++adjacency.start[static_cast<std::size_t>(shapes[p.b].body) + 1];
    }
    for (std::size_t b = 0; b < bodyCount; ++b) adjacency.start[b + 1] += adjacency.start[b];
    adjacency.pairs.resize(adjacency.start[bodyCount]);
    adjacency.cursor.assign(adjacency.start.begin(), adjacency.start.end() - 1);
    for (std::uint32_t i = 0; i < pairs.size(); ++i) {
        adjacency.pairs[adjacency.cursor[static_cast<std::size_t>(shapes[pairs[i].a].body)]++] = i;
        if (bothSides) adjacency.pairs[adjacency.cursor[static_cast<std::size_t>(shapes[pairs[i].b].body)]++] = i;
    }
}

ColliderShape PushSolver::Current(int shape) const {
    const StepShape& s = (*_shapes)[static_cast<std::size_t>(shape)];
    ColliderShape current = s.shape;
    if (s.dynamic) current.center = BodyOf(shape).position + s.offsetFromBody;
    return current;
}

bool PushSolver::PushOut(int shape, int from) {
    const ShapeContact contact = ShapeContact::Between(Current(shape), Current(from));
    if (contact.separation >= 0.0f) return false;
    StepBody& body = BodyOf(shape);
    // Separation is negative here, so the step goes against the normal: normal (1,0,0) with
    // separation -0.2 moves the body -0.2 in x.
    const glm::vec3 step = contact.normal * contact.separation * body.freeAxes;
    body.position += step;
    return glm::dot(step, step) > MOVED_EPSILON;
}

// Each overlap is shared equally, except along an axis one body may not move
// on, where the other takes all of it.
void PushSolver::SplitApart(int a, int b) {
    const ShapeContact contact = ShapeContact::Between(Current(a), Current(b));
    if (contact.separation >= 0.0f) return;
    StepBody& bodyA = BodyOf(a);
    StepBody& bodyB = BodyOf(b);
    const glm::vec3 correction = contact.normal * -contact.separation;
    for (int k = 0; k < 3; ++k) {
        const float free = bodyA.freeAxes[k] + bodyB.freeAxes[k];
        // Neither body can move on this axis; skipping it avoids dividing zero by zero.
        if (free == 0.0f) continue;
        // With a correction of 0.2, two free bodies move 0.1 each; if `a` is frozen, `free` is 1
        // and `b` moves 0.2.
        bodyA.position[k] -= correction[k] * bodyA.freeAxes[k] / free;
        bodyB.position[k] += correction[k] * bodyB.freeAxes[k] / free;
    }
}

}  // namespace Vosk::Engine
