/*
 * Checks which deaths get an effect when many units die in one frame. Queue makes the positions
 * and Shown offers them to the budget in order, keeping those that Take accepts. The order
 * matters: a number of deaths are accepted wherever they are, later ones must keep their distance
 * from those already shown, and a total per frame ends it.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtx/norm.hpp>

#include "features/Vfx/DeathEffectBudget.h"

using Vosk::Vfx::Runtime::DeathEffectBudget;

namespace {

// Units in a queue along the lane, `spacing` apart.
std::vector<glm::vec3> Queue(int count, float spacing) {
    std::vector<glm::vec3> positions;
    for (int i = 0; i < count; ++i) positions.emplace_back(0.0f, 0.0f, spacing * static_cast<float>(i));
    return positions;
}

std::vector<glm::vec3> Shown(DeathEffectBudget& budget, const std::vector<glm::vec3>& deaths, long frame) {
    std::vector<glm::vec3> shown;
    for (const glm::vec3& position : deaths) {
        if (budget.Take(position, frame)) shown.push_back(position);
    }
    return shown;
}

}  // namespace

TEST(DeathEffectBudget, AFewDeathsOnOneSpotAllShowTheirEffect) {
    DeathEffectBudget budget;
    // All positions are equal, so their distance is 0 and only the allowance for the first deaths
    // lets them through.
    const std::vector<glm::vec3> pile(DeathEffectBudget::ALWAYS_SHOWN, glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(Shown(budget, pile, 1).size(), pile.size());
}

TEST(DeathEffectBudget, ACrowdDyingAtOnceShowsSpreadBurstsUpToTheFrameBudget) {
    struct Case {
        int deaths;
        float spacing;
        std::size_t shown;
    };
    constexpr auto ALWAYS = DeathEffectBudget::ALWAYS_SHOWN;
    // A queue 0.25 m apart past the first eight shows one burst a metre: eight more over its 7.75 m.
    for (const Case& c : {Case{200, 0.5f, 48}, Case{5000, 0.25f, 48}, Case{5000, 2.0f, 48}, Case{40, 0.25f, ALWAYS + 8},
                          Case{30, 1.5f, 30}}) {
        DeathEffectBudget budget;
        const std::vector<glm::vec3> shown = Shown(budget, Queue(c.deaths, c.spacing), 1);
        EXPECT_EQ(shown.size(), c.shown) << c.deaths << " deaths " << c.spacing << " m apart";
        // Starts after the first eight, which may be close together, but compares each later burst
        // with those eight too.
        for (std::size_t i = ALWAYS; i < shown.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance2(shown[i], shown[j]), DeathEffectBudget::MIN_SQR_SPACING);
        }
    }
}

TEST(DeathEffectBudget, TheNextFrameHasItsWholeBudgetAgain) {
    DeathEffectBudget budget;
    const std::vector<glm::vec3> crowd = Queue(500, 2.0f);
    EXPECT_EQ(Shown(budget, crowd, 7).size(), DeathEffectBudget::MAX_PER_FRAME);
    EXPECT_TRUE(budget.Spent(7));
    // Far from the whole queue, so it is the spent budget that refuses it and not the spacing.
    EXPECT_FALSE(budget.Take(glm::vec3(100.0f), 7));
    EXPECT_FALSE(budget.Spent(8));
    // The same positions are accepted again, so those of frame 7 no longer count for the spacing.
    EXPECT_EQ(Shown(budget, crowd, 8).size(), DeathEffectBudget::MAX_PER_FRAME);
}
