/*
 * Drives the wall over the finish lines in the real frame loop and checks which side is told of
 * the end. The fixture replaces the wall's callbacks with ones that record the score at that
 * moment. Two tests push the wall by force until a callback fires, and the parameterised one
 * slides it along a fixed path by setting its position.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "features/Map/MapView.h"
#include "features/Map/WallView.h"
#include "installers/AppInstaller.h"
#include "services/Map/MapService.h"
#include "support/HeadlessGameOptions.h"
#include "support/TestSupport.h"
#include "vosk/engine/HeadlessBackend.h"
#include "vosk/engine/Transform.h"

using Vosk::Maps::Runtime::WallView;
using Vosk::Services::Runtime::MapService;

namespace {

// The shipped lane in the real frame loop, its wall pushed by the test every frame.
struct LaneFixture {
    LaneFixture() {
        Vosk::App::GameOptions options = Vosk::Tests::HeadlessGameOptions(dir.Path(), 0);
        game = std::make_unique<Vosk::App::Game>(options);
        std::string error;
        EXPECT_TRUE(game->Start(backend, error)) << error;
        wall = dynamic_cast<MapService&>(*game->Installer().MapService()).MapView()->WallView();
        // The callbacks capture this fixture, so it must stay where it was built and outlive the
        // wall's use of them.
        wall->Init([](glm::vec3) {}, [this] { wins.push_back(wall->GetNormalizedScore()); },
                   [this] { losses.push_back(wall->GetNormalizedScore()); });
    }

    // Frames until a callback fires or the frame budget is spent; the push runs in Update,
    // the finish lines answer in the next frame's physics step.
    int PushUntilDecided(float power, int maxFrames) {
        // Returns the deciding frame, counted from 1, or -1 when the budget runs out, so callers
        // test for a result above 0.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            wall->Push(power);
            game->RunFrame();
            if (!wins.empty() || !losses.empty()) return frame;
        }
        return -1;
    }

    Vosk::Tests::TempDir dir;
    Vosk::Engine::HeadlessBackend backend;
    std::unique_ptr<Vosk::App::Game> game;
    WallView* wall = nullptr;
    std::vector<float> wins;
    std::vector<float> losses;
};

}  // namespace

TEST(WallFinishLine, PushingTheWallToTheOpponentsSideWinsJustAsTheScoreReachesOne) {
    LaneFixture f;
    ASSERT_GT(f.PushUntilDecided(1e6f, 2000), 0);
    // Asserted before the score is read, since wins[0] does not exist if the other side was
    // called.
    ASSERT_EQ(f.wins.size(), 1u);
    EXPECT_TRUE(f.losses.empty());
    EXPECT_FLOAT_EQ(f.wins[0], 1.0f);
}

TEST(WallFinishLine, PushingTheWallToThePlayersSideLoses) {
    LaneFixture f;
    ASSERT_GT(f.PushUntilDecided(-1e6f, 2000), 0);
    ASSERT_EQ(f.losses.size(), 1u);
    EXPECT_TRUE(f.wins.empty());
    EXPECT_FLOAT_EQ(f.losses[0], 0.0f);
}

// One game per process: the engine's statics belong to the run.
class EndOfFightSlide : public testing::TestWithParam<float> {};

TEST_P(EndOfFightSlide, CrossesTheFinishLineOfItsSide) {
    const float target = GetParam();
    LaneFixture f;
    const glm::vec3 from = f.wall->transform().Position();
    for (int frame = 1; frame <= 90; ++frame) {
        const float t = static_cast<float>(frame) / 90.0f;
        // Moves in even steps from the starting place: from z 0 towards 13, frame 45 gives t 0.5
        // and z 6.5, and frame 90 lands on the target. The height stays unchanged.
        f.wall->transform().SetPosition(glm::mix(from, glm::vec3(0.0f, from.y, target), t));
        f.game->RunFrame();
    }
    // The last position is set just before frame 90, and one more frame lets the physics step
    // answer it.
    f.game->RunFrame();
    // Exactly one call is expected, although the wall's position is still being set in frames
    // after the crossing.
    EXPECT_EQ(f.wins.size(), target > 0 ? 1u : 0u);
    EXPECT_EQ(f.losses.size(), target > 0 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(WallFinishLine, EndOfFightSlide, testing::Values(13.0f, -13.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             // Test names may not contain a minus sign or a point, so the values
                             // are spelled out.
                             return info.param > 0 ? std::string("ToThirteen") : std::string("ToMinusThirteen");
                         });
