#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/src/physics/LayerMatrix.h"
#include "../engine/src/physics/PairFilter.h"
#include "../engine/src/physics/PairRefresher.h"
#include "../engine/src/physics/SpatialGrid.h"
#include "FreshPairSearch.h"
#include "vosk/engine/Random.h"

using namespace Vosk::Engine;

namespace PairRefresherPairs {

constexpr float GROW = 0.05f;
constexpr float MARGIN = 0.1f;
constexpr float CELL = 2.0f;

struct Scatter {
    std::string name;
    int movers;
    int statics;
    // This part of the movers is thrown beyond the margin; the others stay, as
    // pairs of bodies that moved within it are kept whether they touch or not.
    int farPercent;
    // How far the thrown ones go; short throws keep them among each other.
    float throwDistance;
};

// Bodies packed along a lane are thrown about in one step, many of them into
// each other: the refreshed pairs must be those of a fresh search, in its order.
TEST(PairRefresherPairs, ThrownBodiesKeepTheFreshSearchsPairsInItsOrder) {
    const std::vector<Scatter> scatters = {
        {"a few thrown", 300, 40, 5, 0.4f},
        {"most thrown a little", 400, 40, 90, 0.3f},
        {"all thrown far", 400, 20, 100, 3.0f},
        {"all thrown onto each other", 500, 0, 100, 0.15f},
    };
    for (const Scatter& scatter : scatters) {
        SCOPED_TRACE(scatter.name);
        Random::InitState(7);
        LayerMatrix layers;
        PairFilter filter(layers);
        std::vector<StepShape> shapes;
        for (int i = 0; i < scatter.movers + scatter.statics; ++i) {
            StepShape s;
            const glm::vec3 at{Random::Range(0.0f, 6.0f), 0.0f, Random::Range(0.0f, 40.0f)};
            s.min = at;
            s.max = at + Random::Range(0.3f, 0.8f);
            const bool mover = i < scatter.movers;
            s.body = mover ? i : -1;
            s.dynamic = mover;
            shapes.push_back(s);
            filter.Shapes().push_back({s.body, 0, mover, false});
        }
        std::vector<StepPair> candidates = Vosk::Tests::SearchAfresh(shapes, filter, GROW, CELL);
        SpatialGrid before;
        before.Clear(CELL);
        for (const StepShape& s : shapes) before.Add(s.min - GROW, s.max + GROW, s.body >= 0);
        before.Finish();

        std::vector<std::uint32_t> far;
        for (int i = 0; i < scatter.movers; ++i) {
            if (Random::Range(0, 100) >= scatter.farPercent) continue;
            const float reach = scatter.throwDistance;
            glm::vec3 move{Random::Range(-reach, reach), 0.0f, Random::Range(-reach, reach)};
            move.x += move.x < 0.0f ? -MARGIN * 1.1f : MARGIN * 1.1f;
            shapes[static_cast<std::size_t>(i)].min += move;
            shapes[static_cast<std::size_t>(i)].max += move;
            far.push_back(static_cast<std::uint32_t>(i));
        }

        PairRefresher refresher;
        refresher.Refresh(shapes, far, before, GROW, MARGIN, filter, candidates, false);
        const std::vector<StepPair> expected = Vosk::Tests::SearchAfresh(shapes, filter, GROW, CELL);
        ASSERT_EQ(candidates.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(candidates[i].a, expected[i].a) << "pair " << i;
            ASSERT_EQ(candidates[i].b, expected[i].b) << "pair " << i;
        }
    }
}

}  // namespace PairRefresherPairs
