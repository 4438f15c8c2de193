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
// the order a fresh search gives, so the pushes come out as they would. The
// kept pairs stay in that order from step to step, so a step re-sorts only
// the few groups whose boxes crossed a cell and merges in the new pairs.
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
    // A box as two rows of four lanes, its lowest corner and its highest, the
    // last lane naught in both: the touch test of the kept pairs compares
    // each row in one go.
    struct alignas(16) Lanes {
        float low[4];
        float high[4];
    };
    static bool Touching(const Lanes& a, const Lanes& b);

    bool Measure(const std::vector<StepShape>& shapes, float cellSize, PairRefresher& order);
    Box AnchorOf(std::size_t shape) const;
    // Whether a shape of `p` left its box.
    bool Leaves(const StepPair& p) const;
    void SearchAll(float cellSize);
    void SearchLeavers(float cellSize);
    // `large` tells, per shape, whether its box is large.
    StepPair Oriented(const StepPair& p, const std::uint8_t* large) const;
    void OrderAll(const PairRefresher& measured);
    // Whether the filter's verdicts on the kept and refused pairs still hold.
    bool SameVerdicts(const PairFilter& pairs);
    bool Accepted(const StepPair& p, const PairFilter& pairs) const;
    void Carry(const PairRefresher& measured, const PairFilter& pairs, std::vector<StepPair>& candidates);
    void PassOverKept(std::vector<StepPair>& candidates);
    void Judge(const PairFilter& pairs, std::vector<StepPair>& candidates);

    float _grow = 0.0f;
    bool _known = false;
    // Per shape, its search box now (the passes over the kept pairs read
    // these small rows, not the step's large records) and its anchor.
    std::vector<Box> _now;
    std::vector<Lanes> _lanes;
    std::vector<Box> _anchors;
    // Grouped by the shape reporting and in a search's order when `_ordered`,
    // on the cells and sizes in `_sortedCell` and `_sortedLarge`.
    std::vector<StepPair> _kept;
    bool _ordered = false;
    std::vector<glm::ivec2> _sortedCell;
    std::vector<std::uint8_t> _sortedLarge;
    std::vector<std::uint8_t> _changed;
    // The pairs the leavers found this step, not yet in `_kept`.
    std::vector<StepPair> _added;
    std::vector<StepPair> _addedTouching;
    // The shapes whose groups in `_kept` may be out of order this step.
    std::vector<std::uint32_t> _reorder;
    // Pairs within the slack that the filter refused, on the rows and layer
    // matrix noted in `_judgedRows` and `_judgedLayers`; `_kept` holds only
    // pairs it accepted, so a step with the same rows need not ask again.
    std::vector<StepPair> _refused;
    std::vector<PairFilter::Shape> _judgedRows;
    std::uint32_t _judgedLayers = 0;
    bool _judged = false;
    std::vector<std::uint8_t> _left;
    std::vector<std::uint32_t> _leavers;
    std::vector<StepPair> _selected;
    std::vector<std::uint32_t> _start;
    AnchorGrid _grid;
};

}  // namespace Vosk::Engine
