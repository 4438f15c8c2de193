#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "AnchorGrid.h"
#include "PairRefresher.h"
#include "PairFilter.h"
#include "SpatialGrid.h"
#include "StepPair.h"
#include "StepShape.h"

namespace Vosk::Engine {

// Carries the pair search from step to step. Each shape keeps the box it had
// when its pairs were last searched, grown by a slack; while its box stays
// inside that one, every shape it can touch is still among the pairs kept for
// it, so only the shapes that left their boxes (and new ones) are searched
// again. The step's candidates are the kept pairs whose boxes touch now, in
// the order a fresh search gives, so the pushes come out as they would.
class PairKeeper {
public:
    // Room for `shapes` shapes and `pairs` pairs, so steps with as many never allocate.
    void Reserve(std::size_t shapes, std::size_t pairs);
    // The next update searches every shape anew.
    void Forget();
    // The colliders were packed: the one in slot `i` moved to `newSlot[i]`, or left (-1).
    void Remap(const std::vector<int>& newSlot);
    // Fills `candidates` with every pair of shapes whose boxes grown by `grow`
    // touch, at least one of them on a body, that `pairs(a, b)` accepts, `a`
    // the one reporting. No shape may be crowded. `order` puts them in a search's order.
    void Update(const std::vector<StepShape>& shapes, float grow, float cellSize, const PairFilter& pairs,
                PairRefresher& order, std::vector<StepPair>& candidates);
    // Holds, under each shape's number, a box around its box grown by `grow`.
    const AnchorGrid& Grid() const { return _grid; }

private:
    // A box, and whether its shape is on a body.
    using Box = AnchorGrid::Box;

    void MeasureNow(const std::vector<StepShape>& shapes);
    Box AnchorOf(std::size_t shape) const;
    void FindLeavers();
    void SearchAll(float cellSize);
    void SearchLeavers(float cellSize);
    // `measured` knows which of the shapes' boxes are large.
    void Select(const PairFilter& pairs, const PairRefresher& measured, std::vector<StepPair>& candidates);

    float _grow = 0.0f;
    bool _known = false;
    // Per shape, its search box now (the passes over the kept pairs read
    // these small rows, not the step's large records) and its anchor.
    std::vector<Box> _now;
    std::vector<Box> _anchors;
    std::vector<StepPair> _kept;
    std::vector<std::uint8_t> _left;
    std::vector<std::uint32_t> _leavers;
    std::vector<StepPair> _selected;
    std::vector<std::uint32_t> _start;
    AnchorGrid _grid;
};

}  // namespace Vosk::Engine
