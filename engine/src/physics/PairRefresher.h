#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "AnchorGrid.h"
#include "PairFilter.h"
#include "SpatialGrid.h"
#include "StepPair.h"
#include "StepShape.h"

namespace Vosk::Engine {

// Brings the step's candidate pairs up to date after the separation moved a
// few bodies further than the pair margin, instead of searching the whole
// world again. Pairs of shapes that all stayed within the margin still hold
// every contact they can have; those of the far movers are dropped and found
// anew where the movers now stand. The list is then put in the order a fresh
// search would give it, so the contact notices come out as they would.
class PairRefresher {
public:
    // Room for `shapes` shapes and `pairs` pairs, so steps with as many never allocate.
    void Reserve(std::size_t shapes, std::size_t pairs);
    // `grid` holds, for each shape, a box around the one it had when the
    // candidates were found, grown by `grow`; since then no shape moved further than `margin` along
    // any axis but those in `far` (rising shape indices). `pairs(a, b)` tells
    // whether the world pairs two touching shapes, `a` the one reporting.
    // `Grid` is a `SpatialGrid` or an `AnchorGrid`. `ordered`: the candidates
    // are as the last `Order` left them, on the shapes measured then.
    template <class Grid>
    void Refresh(const std::vector<StepShape>& shapes, const std::vector<std::uint32_t>& far, const Grid& grid,
                 float grow, float margin, const PairFilter& pairs, std::vector<StepPair>& candidates,
                 bool ordered);
    // The rows of the cells a search orders pairs by and of which boxes are
    // large, one a shape, for `Large` and `Order`: a caller that meets every
    // box in a pass of its own fills them there, from the shapes' boxes grown
    // by `grow`, as the search's grid would measure them.
    struct Rows {
        glm::ivec2* cells;
        std::uint8_t* larges;
    };
    Rows Measuring(const std::vector<StepShape>& shapes, float grow);
    bool Large(std::size_t shape) const { return _large[shape]; }
    // Puts pairs already grouped by the shape reporting, in rising order, in
    // the order a search gives them on the shapes last measured.
    void Order(std::vector<StepPair>& candidates) const { SortEachMover(candidates); }
    // The same for the groups of the shapes in `reporters` only (rising, each once).
    void OrderGroups(std::vector<StepPair>& pairs, const std::vector<std::uint32_t>& reporters) const;
    // The rows `Large` and the order read, one a shape, for passes over them all.
    const glm::ivec2* Cells() const { return _cell.data(); }
    const std::uint8_t* Larges() const { return _large.data(); }

private:
    struct Box {
        glm::vec3 min;
        glm::vec3 max;
    };

    Box GrownBox(std::size_t shape) const;
    template <class Grid>
    void MeasureShapes(const Grid& grid);
    template <class Grid>
    void RemeasureShapes(const Grid& grid);
    void DropFarPairs(std::vector<StepPair>& candidates) const;
    void DropFarPairsNotingMoved(std::vector<StepPair>& candidates);
    template <class Grid>
    void FindFarPairs(const std::vector<std::uint32_t>& far, const Grid& grid, float margin,
                      const PairFilter& pairs);
    void AddIfTouching(std::uint32_t a, std::uint32_t b, const PairFilter& pairs);
    void SortEachMover(std::vector<StepPair>& candidates) const;
    void SortChangedMovers(std::vector<StepPair>& candidates);
    void SortRange(std::vector<StepPair>& candidates, std::size_t begin, std::size_t end) const;
    void Merge(std::vector<StepPair>& candidates);
    // Whether `a` comes before `b` in a fresh search's order.
    bool Before(const StepPair& a, const StepPair& b) const;

    const std::vector<StepShape>* _shapes = nullptr;
    float _grow = 0.0f;
    // Per shape: whether it moved far, the cell of its box's lowest corner, and
    // whether its box is large; and whether the last remeasure changed either.
    std::vector<std::uint8_t> _far;
    std::vector<glm::ivec2> _cell;
    std::vector<std::uint8_t> _large;
    std::vector<std::uint8_t> _changed;
    // The shapes the last remeasure changed, and the shapes reporting a pair
    // with one of them, each in rising order: the groups that may have to be sorted again.
    std::vector<std::uint32_t> _moved;
    std::vector<std::uint32_t> _movedReporters;
    std::vector<std::uint32_t> _reorder;
    std::vector<StepPair> _fresh;
    std::vector<StepPair> _merged;
    // The far movers' boxes as they stand, numbered by their place in `far`, and their pairs.
    SpatialGrid _farGrid;
    std::vector<StepPair> _farPairs;
};

}  // namespace Vosk::Engine
