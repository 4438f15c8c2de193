/*
 * Checks how a weighted draw over gate types is laid out and picked from. Order() fills a list of
 * indices into the input with their weights, multiply gates first, and Pick() walks the running
 * sum of those weights until it reaches r.
 */
#include <gtest/gtest.h>

#include "features/EnemyAI/WeightedGateDraw.h"

using Vosk::EnemyAI::Runtime::WeightedGateDraw;
using Vosk::Gates::Runtime::GateType;

namespace {

// One list for every order of a test, as the opponent keeps one: a stale entry would show.
std::vector<WeightedGateDraw::Entry> g_order;

// The returned reference is to the shared list, so the next call overwrites it. A test that needs
// a result for longer copies it, as const auto without the ampersand does.
const std::vector<WeightedGateDraw::Entry>& Order(const std::vector<GateType>& types, float multiplyGateWeight) {
    WeightedGateDraw::Order(types, multiplyGateWeight, g_order);
    return g_order;
}

}  // namespace

TEST(WeightedGateDraw, OneMultiplyGateTakesSevenTenthsAndTwoOthersShareTheRestEqually) {
    const auto order = Order({GateType::SPEED, GateType::MULTIPLY, GateType::HEALTH}, 0.7f);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].index, 1u) << "multiply gates come first";
    EXPECT_FLOAT_EQ(order[0].weight, 0.7f);
    EXPECT_EQ(order[1].index, 0u);
    EXPECT_FLOAT_EQ(order[1].weight, 0.15f);
    EXPECT_EQ(order[2].index, 2u);
    EXPECT_FLOAT_EQ(order[2].weight, 0.15f);
    EXPECT_FLOAT_EQ(WeightedGateDraw::Total(order), 1.0f);

    struct Case {
        float r;
        std::size_t picked;
    };
    // The running sums are 0.7, 0.85 and 1.0, each belonging to its entry inclusively: 0.7 still
    // picks index 1, 0.71 picks index 0 and 0.86 picks index 2. An r beyond the total falls to the
    // last entry.
    for (const Case c : {Case{0.0f, 1}, Case{0.7f, 1}, Case{0.71f, 0}, Case{0.84f, 0}, Case{0.86f, 2}, Case{1.0f, 2},
                         Case{1.5f, 2}}) {
        EXPECT_EQ(WeightedGateDraw::Pick(order, c.r), c.picked) << "r = " << c.r;
    }
}

TEST(WeightedGateDraw, ASideWithoutGatesLeavesItsShareUnusedAndTheOthersKeepTheirs) {
    const auto onlyOthers = Order({GateType::SPEED, GateType::EVOLVE}, 0.7f);
    // The others split 1 - 0.7 = 0.3 between two, and the missing multiply share is not handed on,
    // so the total stays at 0.3.
    EXPECT_FLOAT_EQ(onlyOthers[0].weight, 0.15f);
    EXPECT_FLOAT_EQ(WeightedGateDraw::Total(onlyOthers), 0.3f);
    EXPECT_EQ(WeightedGateDraw::Pick(onlyOthers, 0.3f), 1u);

    const auto& onlyMultiply = Order({GateType::MULTIPLY, GateType::MULTIPLY}, 0.7f);
    // Two multiply gates halve their 0.7.
    EXPECT_FLOAT_EQ(onlyMultiply[1].weight, 0.35f);
    // A zero share still picks: r = 0 is within the first running sum.
    const auto& zeroShare = Order({GateType::FLOW}, 1.0f);
    EXPECT_EQ(WeightedGateDraw::Pick(zeroShare, 0.0f), 0u);
}
