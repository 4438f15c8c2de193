#include <gtest/gtest.h>

#include <vector>

#include "features/Cards/WeightedCardDraw.h"

using Vosk::Cards::Runtime::CardModel;
using Vosk::Cards::Runtime::WeightedCardDraw;

namespace {
class TestCard : public CardModel {
public:
    explicit TestCard(float weight) : _weight(weight) {}
    int Price() const override { return 0; }
    float RollWeight() const override { return _weight; }
    void Read(Vosk::Core::Runtime::RecordReader&) override {}

private:
    float _weight;
};
}  // namespace

TEST(WeightedCardDraw, TheWalkStopsAtTheFirstCandidateThatUsesUpR) {
    TestCard a(1.0f), b(2.0f), c(3.0f);
    const std::vector<CardModel*> cards{&a, &b, &c};
    struct Case {
        std::vector<float> weights;
        float r;
        int expected;
    };
    const Case cases[] = {
        {{1, 2, 3}, 0.0f, 0},
        {{1, 2, 3}, 1.0f, 0},      // r reaches exactly 0 after the first weight
        {{1, 2, 3}, 1.001f, 1},
        {{1, 2, 3}, 3.0f, 1},
        {{1, 2, 3}, 3.001f, 2},
        {{1, 2, 3}, 6.0f, 2},
        {{1, 2, 3}, 6.5f, 2},      // nothing used r up: the last candidate
        {{0, 0, 0}, 0.0f, 0},      // all weights zero: r = 0 and the first is drawn
        {{1, 0, 3}, 1.0f, 0},      // a zero weight after r ran out is never reached
        {{1, 0, 3}, 1.5f, 2},
        {{0, 2, 3}, 0.0f, 0},      // a zero weight is drawn only for r exactly 0 at its turn
        {{0, 2, 3}, 0.001f, 1},
        {{-1, 2, 3}, 0.5f, 1},     // weights below zero are used as they are
        {{-1, -2, -3}, -6.0f, 0},
        {{-1, -2, -3}, -0.5f, 2},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(WeightedCardDraw::Pick(cards, test.weights, test.r), cards[static_cast<std::size_t>(test.expected)])
            << "weights " << test.weights[0] << "," << test.weights[1] << "," << test.weights[2] << " r " << test.r;
    }
    EXPECT_EQ(WeightedCardDraw::Pick({}, {}, 0.0f), nullptr);
}

TEST(WeightedCardDraw, EveryCopyInTheHandLowersTheWeightOnce) {
    TestCard a(2.0f), b(5.0f);
    const std::vector<CardModel*> cards{&a, &b};
    // One list for every draw, as the card service keeps one: a stale weight would show.
    std::vector<float> weights;
    WeightedCardDraw::Weights(cards, {}, 1.0f, weights);
    EXPECT_EQ(weights, (std::vector<float>{2.0f, 5.0f}));
    WeightedCardDraw::Weights(cards, {&a, nullptr, &a, &b}, 1.0f, weights);
    EXPECT_EQ(weights, (std::vector<float>{0.0f, 4.0f}));
    WeightedCardDraw::Weights(cards, {&b, &b, &b, &b}, 1.5f, weights);
    EXPECT_EQ(weights, (std::vector<float>{2.0f, -1.0f}));
    EXPECT_FLOAT_EQ(WeightedCardDraw::Total({0.0f, 4.0f, -1.0f}), 3.0f);
}
