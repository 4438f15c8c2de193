#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../engine/src/physics/LayerMatrix.h"
#include "../engine/src/physics/PairFilter.h"
#include "../engine/src/physics/PairKeeper.h"
#include "../engine/src/physics/PairRefresher.h"
#include "../engine/src/physics/SpatialGrid.h"
#include "FreshPairSearch.h"
#include "vosk/engine/Random.h"

using namespace Vosk::Engine;

namespace PairKeeperPairs {

constexpr float GROW = 0.05f;
constexpr float CELL = 2.0f;

struct Drift {
    std::string name;
    int movers;
    int statics;
    // How far a mover goes in a step: most stay in their boxes, some leave them.
    float step;
    // This part of the movers, per step, grows into a large box (wider than
    // 64 cells) or shrinks back, which can change which of two reports their pair.
    int resizePercent;
    // Every this many steps a shape joins; every that many, some leave and the rest are packed.
    int joinEvery;
    int packEvery;
    // What the filter reads changing under kept pairs: this part of the movers
    // per step switches layer or takes another's body (or its own back), and
    // every this many steps the two layers start or stop ignoring each other.
    int refilterPercent = 0;
    int toggleLayersEvery = 0;
};

StepShape MakeShape(int body, std::vector<PairFilter::Shape>& rows) {
    StepShape s;
    const glm::vec3 at{Random::Range(0.0f, 6.0f), 0.0f, Random::Range(0.0f, 30.0f)};
    s.min = at;
    s.max = at + Random::Range(0.3f, 0.8f);
    s.body = body;
    s.dynamic = body >= 0;
    // Two layers, so a matrix that makes them ignore each other splits the crowd.
    rows.push_back({body, static_cast<std::uint8_t>(rows.size() % 2), body >= 0, false});
    return s;
}

// `movers` shapes on bodies of their own, then `statics` with none.
std::vector<StepShape> MakeShapes(int movers, int statics, std::vector<PairFilter::Shape>& rows) {
    std::vector<StepShape> shapes;
    for (int i = 0; i < movers + statics; ++i) shapes.push_back(MakeShape(i < movers ? i : -1, rows));
    return shapes;
}

// The kept pairs are carried in order from step to step: after any run of
// drifts, resizes, joins and packs, the candidates must be a fresh search's, in its order.
TEST(PairKeeperPairs, CarriedPairsStayAFreshSearchsPairsInItsOrder) {
    const std::vector<Drift> drifts = {
        {"creeping crowd", 300, 40, 0.03f, 0, 0, 0},
        {"restless crowd", 300, 40, 0.12f, 0, 0, 0},
        {"boxes turning large", 200, 20, 0.05f, 3, 0, 0},
        {"joiners and leavers", 250, 30, 0.06f, 1, 3, 7},
        {"layers and bodies changing", 250, 30, 0.04f, 0, 0, 0, 4, 5},
        {"layer matrix changing", 250, 30, 0.04f, 0, 0, 0, 0, 3},
        {"layers changing while some leave", 250, 30, 0.06f, 1, 5, 9, 2, 3},
    };
    for (const Drift& drift : drifts) {
        SCOPED_TRACE(drift.name);
        Random::InitState(11);
        LayerMatrix layers;
        PairFilter filter(layers);
        std::vector<StepShape> shapes = MakeShapes(drift.movers, drift.statics, filter.Shapes());
        PairKeeper keeper;
        PairRefresher refresher;
        std::vector<StepPair> candidates;
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(step);
            for (StepShape& s : shapes) {
                if (s.body < 0) continue;
                const glm::vec3 move{Random::Range(-drift.step, drift.step), 0.0f,
                                     Random::Range(-drift.step, drift.step)};
                s.min += move;
                s.max += move;
                if (Random::Range(0, 100) < drift.refilterPercent) {
                    PairFilter::Shape& row = filter.Shapes()[static_cast<std::size_t>(&s - shapes.data())];
                    if (Random::Range(0, 2) == 0) {
                        row.layer = row.layer == 0 ? 1 : 0;
                    } else {
                        row.body = row.body == s.body ? Random::Range(0, drift.movers) : s.body;
                    }
                }
                if (Random::Range(0, 100) < drift.resizePercent) {
                    const bool large = s.max.x - s.min.x > CELL;
                    s.max.x = s.min.x + (large ? 0.5f : 10.0f * CELL);
                    s.max.z = s.min.z + (large ? 0.5f : 10.0f * CELL);
                }
            }
            if (drift.toggleLayersEvery > 0 && step % drift.toggleLayersEvery == 0) {
                layers.SetIgnore(0, 1, !layers.Ignores(0, 1));
            }
            if (drift.joinEvery > 0 && step % drift.joinEvery == 0) {
                shapes.push_back(MakeShape(static_cast<int>(shapes.size()) + 1000, filter.Shapes()));
            }
            if (drift.packEvery > 0 && step % drift.packEvery == drift.packEvery - 1) {
                std::vector<int> newSlot(shapes.size(), -1);
                std::vector<StepShape> packed;
                std::vector<PairFilter::Shape> rows;
                for (std::size_t i = 0; i < shapes.size(); ++i) {
                    if (i % 9 == 4) continue;
                    newSlot[i] = static_cast<int>(packed.size());
                    packed.push_back(shapes[i]);
                    rows.push_back(filter.Shapes()[i]);
                }
                shapes.swap(packed);
                filter.Shapes().swap(rows);
                keeper.Remap(newSlot);
            }
            keeper.Update(shapes, GROW, CELL, filter, refresher, candidates);
            const std::vector<StepPair> expected = Vosk::Tests::SearchAfresh(shapes, filter, GROW, CELL);
            ASSERT_EQ(candidates.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                ASSERT_EQ(candidates[i].a, expected[i].a) << "pair " << i;
                ASSERT_EQ(candidates[i].b, expected[i].b) << "pair " << i;
            }
        }
    }
}

struct Shove {
    std::string name;
    int movers;
    int statics;
    // How far a mover walks before the search, and how far the separation
    // then nudges it within the margin; this part of them it throws beyond.
    float walk;
    float nudge;
    int farPercent;
    float throwDistance;
};

// After the search the separation moves the bodies again, a few beyond the
// margin: the pairs brought up to date from the search's order must be those
// the refresher gives when it sorts every group afresh.
TEST(PairKeeperPairs, PairsBroughtUpToDateInTheSearchsOrderAreThoseOfAFullSort) {
    constexpr float MARGIN = 0.1f;
    const std::vector<Shove> shoves = {
        {"a packed crowd jostling", 300, 40, 0.03f, 0.09f, 3, 0.3f},
        {"many thrown a little", 300, 40, 0.05f, 0.05f, 10, 0.2f},
        {"a few thrown across cells", 250, 30, 0.02f, 0.02f, 2, 4.0f},
    };
    for (const Shove& shove : shoves) {
        SCOPED_TRACE(shove.name);
        Random::InitState(5);
        LayerMatrix layers;
        PairFilter filter(layers);
        std::vector<StepShape> shapes = MakeShapes(shove.movers, shove.statics, filter.Shapes());
        PairKeeper keeper;
        PairRefresher refresher;
        std::vector<StepPair> candidates;
        auto move = [&](StepShape& s, float reach, float beyond) {
            glm::vec3 by{Random::Range(-reach, reach), 0.0f, Random::Range(-reach, reach)};
            by.x += by.x < 0.0f ? -beyond : beyond;
            s.min += by;
            s.max += by;
        };
        for (int step = 0; step < 30; ++step) {
            SCOPED_TRACE(step);
            for (StepShape& s : shapes) {
                if (s.body >= 0) move(s, shove.walk, 0.0f);
            }
            keeper.Update(shapes, GROW, CELL, filter, refresher, candidates);
            std::vector<std::uint32_t> far;
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                if (shapes[i].body < 0) continue;
                if (Random::Range(0, 100) < shove.farPercent) {
                    move(shapes[i], shove.throwDistance, MARGIN * 1.1f);
                    far.push_back(static_cast<std::uint32_t>(i));
                } else {
                    move(shapes[i], shove.nudge, 0.0f);
                }
            }
            std::vector<StepPair> sorted = candidates;
            PairRefresher sortsAll;
            sortsAll.Refresh(shapes, far, keeper.Grid(), GROW, MARGIN, filter, sorted, false);
            refresher.Refresh(shapes, far, keeper.Grid(), GROW, MARGIN, filter, candidates, true);
            ASSERT_EQ(candidates.size(), sorted.size());
            for (std::size_t i = 0; i < sorted.size(); ++i) {
                ASSERT_EQ(candidates[i].a, sorted[i].a) << "pair " << i;
                ASSERT_EQ(candidates[i].b, sorted[i].b) << "pair " << i;
            }
        }
    }
}

// Boxes that meet exactly at a face, an edge or a corner touch; a hair apart,
// or with a corner that is not a number, they do not. The carried steps test
// the kept pairs their own way, so they must agree with a fresh search's test.
TEST(PairKeeperPairs, BoxesMeetingAtAFaceArePairedAsAFreshSearchPairsThem) {
    // Powers of two, so the grown faces meet exactly.
    constexpr float grow = 0.25f;
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const float apart = std::nextafter(1.5f, 2.0f);
    struct Placed {
        glm::vec3 min;
        glm::vec3 max;
        int body;
    };
    const std::vector<Placed> placed = {
        {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0},
        // Grown, these meet the first at a face along x, y or z, or at its far corner.
        {{1.5f, 0.0f, 0.0f}, {2.5f, 1.0f, 1.0f}, 1},
        {{0.0f, 1.5f, 0.0f}, {1.0f, 2.5f, 1.0f}, 2},
        {{0.0f, 0.0f, -1.5f}, {1.0f, 1.0f, -0.5f}, 3},
        {{1.5f, 1.5f, 1.5f}, {2.0f, 2.0f, 2.0f}, -1},
        // A hair beyond the face: no pair with the first.
        {{apart, 4.0f, 0.0f}, {2.5f, 5.0f, 1.0f}, 4},
        {{0.0f, 4.0f, 0.0f}, {1.0f, 5.0f, 1.0f}, 5},
        // A face at minus naught meets one at naught.
        {{-1.5f, 0.0f, 0.0f}, {-0.5f, 1.0f, 1.0f}, 6},
        {{-0.5f, 4.0f, 0.0f}, {-0.5f, 5.0f, 1.0f}, 7},
        {{nan, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 8},
    };
    LayerMatrix layers;
    PairFilter filter(layers);
    std::vector<StepShape> shapes;
    for (const Placed& p : placed) {
        StepShape s;
        s.min = p.min;
        s.max = p.max;
        s.body = p.body;
        s.dynamic = p.body >= 0;
        shapes.push_back(s);
        filter.Shapes().push_back({p.body, 0, p.body >= 0, false});
    }
    SpatialGrid grid;
    grid.Clear(CELL);
    for (const StepShape& s : shapes) grid.Add(s.min - grow, s.max + grow, s.body >= 0);
    grid.Finish();
    std::vector<StepPair> expected;
    grid.CollectPairs(filter, expected);
    ASSERT_GE(expected.size(), 5u);
    PairKeeper keeper;
    PairRefresher refresher;
    std::vector<StepPair> candidates;
    // The first step searches all; the second carries what it found.
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        keeper.Update(shapes, grow, CELL, filter, refresher, candidates);
        ASSERT_EQ(candidates.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(candidates[i].a, expected[i].a) << "pair " << i;
            EXPECT_EQ(candidates[i].b, expected[i].b) << "pair " << i;
        }
    }
}

}  // namespace PairKeeperPairs
