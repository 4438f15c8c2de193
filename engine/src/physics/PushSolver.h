#pragma once
#include <cstdint>
#include <vector>

#include "LayerMatrix.h"
#include "SpatialGrid.h"
#include "StepBody.h"
#include "StepShape.h"

namespace Vosk::Engine {

struct ColliderShape;

// Moves dynamic bodies out of solid colliders and out of each other.
//
// A few rounds of relaxation share each overlap between the two bodies and
// push bodies fully out of solids. Relaxation alone lets a long queue sink
// into the wall, because one round carries a push only one body further; so
// a last sweep starts from the bodies that pressed on a solid and walks
// outwards along touching bodies, each body moving fully out of the ones
// already placed. The wall and the other solids therefore always win, and a
// queue of any length ends up one diameter apart.
class PushSolver {
public:
    void Solve(std::vector<StepShape>& shapes, std::vector<StepBody>& bodies, const LayerMatrix& layers,
               float cellSize, int iterations);

private:
    struct Pair {
        int a;
        int b;
    };
    // Per body, the pairs it takes part in (compressed rows).
    struct Adjacency {
        std::vector<std::uint32_t> start;
        std::vector<std::uint32_t> pairs;
        std::vector<std::uint32_t> cursor;
    };

    void FindPairs(const LayerMatrix& layers, float cellSize);
    void Relax(int iterations);
    void Sweep();
    void PushOutOfSolids(int body);
    void BuildAdjacency(const std::vector<Pair>& pairs, bool bothSides, Adjacency& adjacency);

    ColliderShape Current(int shape) const;
    StepBody& BodyOf(int shape) const { return (*_bodies)[static_cast<std::size_t>((*_shapes)[shape].body)]; }
    // Moves the first shape's body fully out of the second shape; true if it moved.
    bool PushOut(int shape, int from);
    void SplitApart(int a, int b);

    std::vector<StepShape>* _shapes = nullptr;
    std::vector<StepBody>* _bodies = nullptr;
    SpatialGrid _grid;
    std::vector<Pair> _bodyPairs;
    std::vector<Pair> _solidPairs;
    Adjacency _bodyAdjacency;
    Adjacency _solidAdjacency;
    std::vector<char> _pressed;
    std::vector<char> _state;
    std::vector<std::uint32_t> _order;
};

}  // namespace Vosk::Engine
