#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "StepBody.h"
#include "StepShape.h"

namespace Vosk::Engine {

// Spreads out bodies piled up far beyond what the ground under them holds,
// such as a burst spawned on one point in one frame.
//
// Pairing every body of such a pile with every other would cost the square of
// the pile, and sharing out overlaps pair by pair would take many frames to
// unpick it. So the bodies of an overfull cell are "crowded": the pair search
// does not pair them with each other, and instead each group of neighbouring
// overfull cells is laid out on a disc around its centre, wide enough for its
// bodies to stand apart. A body keeps its order by distance from the centre
// and by direction around it, and moves towards its place at a bounded speed,
// so a burst opens like a flower rather than exploding. Once a cell no longer
// holds more than the ground can, its bodies meet each other as usual and the
// separation settles what overlap is left.
class CrowdSpreader {
public:
    // Room for `bodies` bodies, so steps with as many never allocate.
    void Reserve(std::size_t bodies);
    // Per body of the step, written with its shapes: the largest half width of
    // its solid dynamic shapes (0 for none).
    std::vector<float>& Footprints() { return _radius; }
    // Marks the crowded bodies and moves them (and their shapes) one step towards their places.
    void Spread(std::vector<StepShape>& shapes, std::vector<StepBody>& bodies, float cellSize);
    // Cuts the step's move of every body still settling out of a pile to the
    // speed the spreading keeps to.
    void HoldBack(std::vector<StepShape>& shapes, std::vector<StepBody>& bodies);
    // Whether any body may be crowded in this step.
    bool AnyCrowded() const { return _anyCrowded; }
    bool IsCrowded(int body) const { return body >= 0 && _anyCrowded && _crowded[static_cast<std::size_t>(body)]; }

private:
    struct Cell {
        std::uint64_t key;
        int x;
        int z;
        float area;
        int count;
        int group;
        // Holds a body that was crowded in the last step.
        bool kept;
    };
    struct Fill {
        float area;
        int count;
    };
    struct Ranked {
        float key;
        std::uint32_t body;
    };

    // A body too large for a cell never crowds.
    void ClampFootprints();
    // False when no cell can be crowded: no body was in the last step and none is overfull.
    bool MayCrowd(const std::vector<StepBody>& bodies, float cellSize);
    bool FillCells(const std::vector<StepBody>& bodies, float cellSize);
    int FindOrAddCell(int x, int z);
    int FindCell(int x, int z) const;
    bool IsOverfull(const Cell& cell) const;
    bool IsCrowdedCell(const Cell& cell) const;
    void GroupCells();
    void CollectMembers(std::size_t groups);
    void RowCells();
    void LayOut(std::vector<StepBody>& bodies, std::uint32_t first, std::uint32_t last, float cellSize);
    void CollectNear(const std::vector<StepBody>& bodies, const glm::vec3& centre, float reach2, float cellSize);
    // Moves the shapes' centres, and their boxes too when `boxes`.
    void MoveShapes(std::vector<StepShape>& shapes, bool boxes) const;

    float _cellArea = 4.0f;
    bool _anyCrowded = false;
    // Per body: its footprint radius (0 when it never crowds), its cell, whether it is crowded, its move.
    std::vector<float> _radius;
    std::vector<std::int32_t> _bodyCell;
    std::vector<std::uint8_t> _crowded;
    // The quick fill test's cell of each body it counts, and its block of cells.
    std::vector<glm::ivec2> _footCell;
    std::vector<Fill> _blockFill;
    std::vector<glm::vec3> _move;
    std::vector<Cell> _cells;
    std::vector<std::int32_t> _table;
    std::uint64_t _tableMask = 0;
    std::vector<std::uint32_t> _queue;
    // Bodies by cell (compressed rows).
    std::vector<std::uint32_t> _cellStart;
    std::vector<std::uint32_t> _cellBodies;
    // Crowded bodies grouped by cell group (compressed rows), and sort buffers.
    std::vector<std::uint32_t> _groupStart;
    std::vector<std::uint32_t> _members;
    std::vector<Ranked> _byDistance;
    std::vector<Ranked> _byAngle;
    std::vector<float> _targetRadius;
};

}  // namespace Vosk::Engine
