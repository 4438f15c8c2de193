#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "../engine/src/physics/SpatialGrid.h"
#include "vosk/engine/Random.h"

using namespace Vosk::Engine;

namespace SpatialGridPairs {

struct Box {
    glm::vec3 min;
    glm::vec3 max;
    bool mover;
};

struct Layout {
    std::string name;
    // Boxes strewn over a square this wide, this large each, this part of them movers.
    float spread;
    float size;
    int count;
    int moverPercent;
    // Boxes spanning many cells, as the ground and long walls do.
    int large;
    // Boxes lost far off, which spread the cells too thin for a block: the rest share hashed buckets.
    int lost = 0;
};

std::vector<Box> Strew(const Layout& layout) {
    Random::InitState(11);
    std::vector<Box> boxes;
    for (int i = 0; i < layout.count; ++i) {
        const glm::vec3 at{Random::Range(0.0f, layout.spread), Random::Range(0.0f, 1.0f),
                           Random::Range(0.0f, layout.spread)};
        const float size = Random::Range(0.2f, layout.size);
        boxes.push_back({at, at + size, Random::Range(0, 100) < layout.moverPercent});
    }
    for (int i = 0; i < layout.large; ++i) {
        const glm::vec3 at{Random::Range(0.0f, layout.spread), 0.0f, Random::Range(0.0f, layout.spread)};
        boxes.push_back({at - 30.0f, at + glm::vec3(30.0f, 0.5f, 30.0f), i % 2 == 0});
    }
    for (int i = 0; i < layout.lost; ++i) {
        const glm::vec3 at{1.0e6f * static_cast<float>(i + 1), 0.0f, -1.0e6f * static_cast<float>(i + 1)};
        boxes.push_back({at, at + 1.0f, true});
    }
    return boxes;
}

// Each pair as (lower, higher), sorted.
std::vector<std::pair<int, int>> Unordered(const std::vector<StepPair>& pairs) {
    std::vector<std::pair<int, int>> out;
    for (const StepPair& p : pairs) out.emplace_back(std::min(p.a, p.b), std::max(p.a, p.b));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::pair<int, int>> EveryTouchingPair(const std::vector<Box>& boxes) {
    std::vector<std::pair<int, int>> out;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if ((boxes[i].mover || boxes[j].mover) && SpatialGrid::Touch(boxes[i], boxes[j])) {
                out.emplace_back(static_cast<int>(i), static_cast<int>(j));
            }
        }
    }
    return out;
}

// Listing the pairs cell by cell must find each touching pair once, as the
// mover-by-mover search does, whether the cells form a block or share buckets.
TEST(SpatialGridPairs, ListsEveryTouchingPairOnce) {
    const std::vector<Layout> layouts = {
        {"packed lane", 40.0f, 1.2f, 600, 80, 0},
        {"boxes wider than a cell", 30.0f, 5.0f, 300, 50, 0},
        {"ground and walls among movers", 40.0f, 1.2f, 400, 70, 4},
        {"strewn far apart (shared buckets)", 100000.0f, 1.5f, 300, 60, 2},
        {"a packed lane with bodies lost far off (shared buckets)", 40.0f, 1.2f, 600, 80, 1, 2},
        {"statics only", 20.0f, 1.2f, 100, 0, 1},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const std::vector<Box> boxes = Strew(layout);
        SpatialGrid grid;
        grid.Clear(2.0f);
        for (const Box& b : boxes) grid.Add(b.min, b.max, b.mover);
        grid.Finish();
        std::vector<StepPair> listed;
        grid.ListPairs(listed);
        std::vector<StepPair> searched;
        grid.CollectPairs([](int, int) { return true; }, searched);
        const std::vector<std::pair<int, int>> expected = EveryTouchingPair(boxes);
        EXPECT_EQ(Unordered(listed), expected);
        EXPECT_EQ(Unordered(searched), expected);
        EXPECT_EQ(listed.size(), expected.size());
    }
}

// A body whose position is not a number must not take the search down, nor
// cost the others their pairs.
TEST(SpatialGridPairs, BoxesWithCornersThatAreNotNumbersMeetNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SpatialGrid grid;
    grid.Clear(2.0f);
    grid.Add({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, true);
    grid.Add({nan, 0.0f, nan}, {9.0f, 1.0f, 9.0f}, true);
    grid.Add({10.0f, 0.0f, 0.5f}, {nan, 1.0f, 1.5f}, true);
    grid.Add({0.5f, 0.0f, 0.5f}, {1.5f, 1.0f, 1.5f}, false);
    grid.Finish();
    std::vector<StepPair> listed;
    grid.ListPairs(listed);
    EXPECT_EQ(Unordered(listed), (std::vector<std::pair<int, int>>{{0, 3}}));
}

// Both corners of a box are measured at once; the cells must be those each
// corner gives alone, at the edges of a cell and of the range too.
TEST(SpatialGridPairs, BothCornersFallInTheCellsEachGivesAlone) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const float below = std::nextafter(2.0f, 0.0f);
    const std::vector<float> values = {0.0f,   -0.0f,  2.0f,   -2.0f, below,  -below, 1e-30f, -1e-30f, 0.7f,
                                       -0.7f,  3.9f,   -3.9f,  1e9f,  -1e9f,  2.1e9f, -2.1e9f, 3e9f,  -3e9f,
                                       inf,    -inf,   nan,    1e38f, -1e38f};
    for (const float cellSize : {2.0f, 0.3f, 7.5f}) {
        SpatialGrid grid;
        grid.Clear(cellSize);
        for (std::size_t i = 0; i < values.size(); ++i) {
            for (std::size_t j = 0; j < values.size(); ++j) {
                // Each value in each lane, beside a different one in the others.
                const glm::vec3 min{values[i], 0.5f, values[j]};
                const glm::vec3 max{values[(i + j) % values.size()], -1.0f, values[(i * 7 + 3) % values.size()]};
                const SpatialGrid::Corners corners = grid.CellsOf(min, max);
                SCOPED_TRACE(testing::Message() << cellSize << ": " << min.x << ", " << min.z << " / " << max.x
                                                << ", " << max.z);
                EXPECT_EQ(corners.low, grid.CellOf(min));
                EXPECT_EQ(corners.high, grid.CellOf(max));
            }
        }
    }
}

}  // namespace SpatialGridPairs
