/*
 * Tests the wall that both sides push along z: how a push becomes movement, text and colour, how
 * the position becomes a score, and how touching a finish line ends in a win or a loss. Movement
 * depends on the frame time, so a test advances the clock before it pushes. Finish lines are
 * noticed only in a physics step, so those tests place the wall directly and then step. The
 * fixture's callbacks collect what the wall reports.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <ostream>
#include <vector>

#include "unit/map/MapFixture.h"
#include "vosk/engine/Collider.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/Physics.h"
#include "vosk/engine/TextRenderer.h"
#include "vosk/engine/Time.h"

using Vosk::Engine::Time;
using Vosk::Maps::Runtime::WallView;
using Vosk::Tests::MapFixture;

namespace {

struct LerpCase {
    const char* name;
    glm::vec3 v;
    float expected;
};

// Lets GoogleTest print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const LerpCase& c) { return out << c.name; }

class InverseLerp : public testing::TestWithParam<LerpCase> {};

// A wall that was given its callbacks and that records what it reports.
struct WallFixture : MapFixture {
    WallFixture() {
        // The callbacks capture this fixture, so it has to stay in place for as long as the wall
        // may call them.
        wall->Init([this](glm::vec3 d) { pushes.push_back(d); }, [this] { ++wins; }, [this] { ++losses; });
    }

    // Sets the frame time that the next pushes use; it moves nothing by itself.
    void Frame(float dt) { Time::Advance(dt); }
    float Z() const { return wall->transform().Position().z; }
    glm::vec4 WallColor() const {
        return wall->gameObject().transform().Find("WallMesh")->gameObject().GetComponent<Vosk::Engine::MeshRenderer>()
            ->material()->GetColor(WallView::BaseColor());
    }
    Vosk::Engine::TextRenderer& PushText() const {
        return *wall->gameObject().transform().Find("TotalPushPowerText")->gameObject()
                    .GetComponent<Vosk::Engine::TextRenderer>();
    }
    // Places the wall directly, without the step limit and the reports of a push.
    void MoveTo(float z) { wall->transform().SetPosition({0.0f, 1.0f, z}); }

    std::vector<glm::vec3> pushes;
    int wins = 0;
    int losses = 0;
};

}  // namespace

TEST_P(InverseLerp, IsOneAtTheFirstPointAndZeroAtTheSecond) {
    const LerpCase& c = GetParam();
    // The value is the share of the way from the second point to the first. For z 5 between 10 and
    // -10 it is 15 / 20 = 0.75; offsets across the line, such as x 5 and y 2, do not count, and
    // points past either end are clamped to 1 or 0.
    EXPECT_FLOAT_EQ(WallView::Vector3InverseLerp({0, 0, 10}, {0, 0, -10}, c.v), c.expected);
}

INSTANTIATE_TEST_SUITE_P(WallView, InverseLerp,
                         testing::Values(LerpCase{"Midway", {0, 0, 0}, 0.5f}, LerpCase{"AtA", {0, 0, 10}, 1.0f},
                                         LerpCase{"PastA", {3, 1, 14}, 1.0f}, LerpCase{"AtB", {0, 0, -10}, 0.0f},
                                         LerpCase{"PastB", {0, 0, -30}, 0.0f},
                                         LerpCase{"QuarterFromA", {5, 2, 5}, 0.75f}),
                         [](const testing::TestParamInfo<LerpCase>& info) { return info.param.name; });

TEST(WallView, CoincidingPointsGiveMinusOne) {
    // With no distance between the points there is no share to compute, and -1 lies outside the
    // normal range of 0 to 1.
    EXPECT_FLOAT_EQ(WallView::Vector3InverseLerp({1, 2, 3}, {1, 2, 3}, {0, 0, 0}), -1.0f);
}

TEST(WallView, FinishLinePositionsAreWhereTheWallJustTouchesEachLine) {
    WallFixture f;
    // The line's centre at 10.5 less half the wall's depth, 0.5, and half the line's depth, 0.1,
    // gives 9.9. The player's line is the one at positive z, so a score of 1 means the player has
    // won the whole lane.
    EXPECT_FLOAT_EQ(f.wall->PlayerFinishLinePosition().z, 10.5f - 0.5f - 0.1f);
    EXPECT_FLOAT_EQ(f.wall->EnemyFinishLinePosition().z, -10.5f + 0.5f + 0.1f);
    EXPECT_FLOAT_EQ(f.wall->GetNormalizedScore(), 0.5f);
    f.MoveTo(9.9f);
    EXPECT_FLOAT_EQ(f.wall->GetNormalizedScore(), 1.0f);
    f.MoveTo(12.0f);
    EXPECT_FLOAT_EQ(f.wall->GetNormalizedScore(), 1.0f);
    f.MoveTo(-9.9f);
    EXPECT_FLOAT_EQ(f.wall->GetNormalizedScore(), 0.0f);
    f.MoveTo(-13.0f);
    EXPECT_FLOAT_EQ(f.wall->GetNormalizedScore(), 0.0f);
}

TEST(WallView, InitShowsTheOpponentsColourAndNoPush) {
    WallFixture f;
    EXPECT_EQ(f.WallColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(f.PushText().text, "");
}

TEST(WallView, APushMovesTheWallTowardsTheOpponentByPowerTimeAndSpeed) {
    WallFixture f;
    f.Frame(0.1f);
    f.wall->Push(3.0f);
    // Power 3 for 0.1 s at speed 0.5 is 0.15, below the largest step of 0.25, so the formula is
    // seen without the limit.
    EXPECT_NEAR(f.Z(), 3.0f * 0.1f * 0.5f, 1e-6f);
    ASSERT_EQ(f.pushes.size(), 1u);
    EXPECT_NEAR(f.pushes[0].z, 0.15f, 1e-6f);
    EXPECT_EQ(f.WallColor(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(f.PushText().text, "+3");
    EXPECT_EQ(f.PushText().color, glm::vec4(0, 1, 1, 1));

    f.wall->Push(-1500.0f);
    EXPECT_EQ(f.PushText().text, "-1.5K");
    EXPECT_EQ(f.PushText().color, glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(f.WallColor(), glm::vec4(1, 0, 0, 1));
}

TEST(WallView, APushInsideTheDeadZoneShowsNothingAndMovesNothing) {
    WallFixture f;
    f.Frame(0.1f);
    f.wall->Push(2.0f);
    const float z = f.Z();
    // A power of 0.4 is below the dead zone of 0.5. The text is cleared, but position, reports and
    // wall colour stay as the push before left them.
    f.wall->Push(-0.4f);
    EXPECT_EQ(f.PushText().text, "");
    EXPECT_FLOAT_EQ(f.Z(), z);
    EXPECT_EQ(f.pushes.size(), 1u);
    EXPECT_EQ(f.WallColor(), glm::vec4(0, 0, 1, 1)) << "the colour of the last push stays";
}

TEST(WallView, AHugePushInALongFrameMovesExactlyTheLargestStep) {
    WallFixture f;
    f.Frame(0.3f);
    // Unlimited, this would be 150000 units; the step is cut to 0.25.
    f.wall->Push(1e6f);
    EXPECT_FLOAT_EQ(f.Z(), 0.25f);
    // Two steps back are needed: the first returns the wall to 0 and the second takes it to -0.25.
    f.wall->Push(-1e6f);
    f.wall->Push(-1e6f);
    EXPECT_FLOAT_EQ(f.Z(), -0.25f);
}

TEST(WallView, PushesBeyondEveryBoundKeepTheWallWhereANumberCanSayIt) {
    WallFixture f;
    f.Frame(0.3f);
    f.wall->Push(NAN);  // infinity against infinity
    EXPECT_EQ(f.Z(), 0.0f);
    EXPECT_EQ(f.PushText().text, "");
    f.wall->Push(INFINITY);
    EXPECT_FLOAT_EQ(f.Z(), 0.25f) << "an endless push moves the largest step";
    f.Frame(0.0f);  // paused: infinity times no time
    // Infinity times a frame time of zero is not a number. It must not reach the position, because
    // no later push could bring the wall back from it.
    f.wall->Push(-INFINITY);
    EXPECT_FLOAT_EQ(f.Z(), 0.25f);
}

TEST(WallView, TheSpeedCheatChangesEveryLaterPushUntilTheSettingsAreGivenAgain) {
    WallFixture f;
    f.Frame(0.1f);
    WallView::SetSpeedCheat(1.0f);
    f.wall->Push(2.0f);
    // The cheat takes the place of the configured speed: 2 * 0.1 * 1 = 0.2. If it were multiplied
    // with the 0.5 from the settings, the wall would move only 0.1.
    EXPECT_NEAR(f.Z(), 0.2f, 1e-6f);
    // The speed is static and shared by all walls, so giving the settings again is what restores
    // it.
    WallView::InitStatic(&f.wallSettings);
    EXPECT_FLOAT_EQ(WallView::Speed(), 0.5f);
}

TEST(WallView, TheClosestPointIsOnTheWallsSolidCollider) {
    WallFixture f;
    // The wall is 1 deep around z 0, so a point at z -5 maps to the face at -0.5, while a point
    // inside is returned unchanged.
    EXPECT_EQ(f.wall->GetClosestPoint({3, 1, -5}), glm::vec3(3, 1, -0.5f));
    EXPECT_EQ(f.wall->GetClosestPoint({3, 1, 0.2f}), glm::vec3(3, 1, 0.2f));
}

TEST(WallView, ReachingAFinishLineCallsWinOrLossOnEveryNewTouch) {
    WallFixture f;
    Vosk::Engine::Physics::Step();
    // The wall's front is at 10.3, still short of the line's near edge at 10.4; at 9.95 it reaches
    // 10.45 and touches.
    f.MoveTo(9.8f);
    Vosk::Engine::Physics::Step();
    EXPECT_EQ(f.wins, 0);
    f.MoveTo(9.95f);
    Vosk::Engine::Physics::Step();
    EXPECT_EQ(f.wins, 1);
    Vosk::Engine::Physics::Step();
    EXPECT_EQ(f.wins, 1) << "staying on the line is not a new touch";

    f.MoveTo(0.0f);
    Vosk::Engine::Physics::Step();
    f.MoveTo(-9.95f);
    Vosk::Engine::Physics::Step();
    EXPECT_EQ(f.losses, 1);
    f.MoveTo(0.0f);
    Vosk::Engine::Physics::Step();
    // The end-of-fight slide to 13 passes over the line.
    for (float z = 0.0f; z <= 13.0f; z += 13.0f / 90.0f) {
        f.MoveTo(z);
        Vosk::Engine::Physics::Step();
    }
    // The wall overlaps the line from z 9.9 to 11.1, which takes several steps of about 0.14, yet
    // the whole pass counts as a single touch.
    EXPECT_EQ(f.wins, 2);
    EXPECT_EQ(f.losses, 1);
}
