/*
 * Checks the parts of the map view that are visible to the player, using the map from the fixture.
 * An evaluation between 0 and 1 becomes two whole percentages, and an arena number picks which one
 * of the environments is active. The helpers read the texts and active flags from the scene
 * objects, so the wiring made by the template is tested along with the arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "unit/map/MapFixture.h"
#include "vosk/engine/TextRenderer.h"

using Vosk::Tests::MapFixture;

namespace {
std::string Text(const MapFixture& f, const char* name) {
    return f.map->transform().Find(name)->gameObject().GetComponent<Vosk::Engine::TextRenderer>()->text;
}

int ShownEnvironment(const MapFixture& f) {
    // Stays -1 when nothing is active, which no expected index equals.
    int shown = -1;
    for (std::size_t i = 0; i < f.map->Environments().size(); ++i) {
        if (f.map->Environments()[i]->ActiveSelf()) {
            // Finding a second active environment fails here, so a returned index also means that
            // the others are hidden.
            EXPECT_EQ(shown, -1) << "only one environment is shown";
            shown = static_cast<int>(i);
        }
    }
    return shown;
}

struct EvalCase {
    float eval;
    const char* player;
    const char* enemy;
};
class EvalTexts : public testing::TestWithParam<EvalCase> {};
}  // namespace

TEST_P(EvalTexts, ShowWholePercentagesWithHalvesToTheEvenNeighbour) {
    MapFixture f;
    f.map->UpdateEval(GetParam().eval);
    EXPECT_EQ(Text(f, "EvalPlayerText"), GetParam().player);
    EXPECT_EQ(Text(f, "EvalEnemyText"), GetParam().enemy);
}

// Halves go to the even neighbour so that both texts add up to 100: 0.125 gives 12.5 and 87.5,
// shown as 12 and 88, where rounding both up would give 13 and 88. A score that is not a number
// shows an even 50 to 50.
INSTANTIATE_TEST_SUITE_P(MapView, EvalTexts,
                         testing::Values(EvalCase{0.125f, "12", "88"}, EvalCase{0.375f, "38", "62"},
                                         EvalCase{0.5f, "50", "50"}, EvalCase{1.0f, "100", "0"},
                                         EvalCase{0.0f, "0", "100"}, EvalCase{0.333f, "33", "67"},
                                         // Scores outside the lane never make texts outside 0..100.
                                         EvalCase{-1.0f, "0", "100"}, EvalCase{2.0f, "100", "0"},
                                         EvalCase{NAN, "50", "50"}));

TEST(MapView, TheArenaPicksItsEnvironmentCountingRound) {
    MapFixture f;
    ASSERT_EQ(f.map->Environments().size(), 3u);
    // Four wraps round three environments to index 1.
    f.map->UpdateEnvironment(4);
    EXPECT_EQ(ShownEnvironment(f), 1);
    f.map->UpdateEnvironment(0);
    EXPECT_EQ(ShownEnvironment(f), 0);
    // Negative numbers wrap as well: -1 means the last one, index 2, whereas the plain C++
    // remainder of -1 by 3 would be -1.
    f.map->UpdateEnvironment(-1);
    EXPECT_EQ(ShownEnvironment(f), 2);
}

TEST(MapView, AMapWithoutEnvironmentsIgnoresTheArena) {
    MapFixture f(R"({"_playerRowsZ": [-9], "_enemyRowsZ": [9], "_cellsX": [0]})");
    EXPECT_TRUE(f.map->Environments().empty());
    // With a count of zero there is nothing to wrap around; the call only has to return.
    f.map->UpdateEnvironment(3);
}

TEST(MapView, TheTemplateWiresEveryPart) {
    MapFixture f;
    EXPECT_NE(f.map->WallView(), nullptr);
    EXPECT_NE(f.map->GridView(), nullptr);
    EXPECT_NE(f.map->HighlightedGroundView(), nullptr);
    EXPECT_EQ(f.map->UnitSpawnerView(), nullptr) << "no cannon templates are registered here";
    EXPECT_EQ(f.map->EnemyUnitSpawnerView(), nullptr);
}
