#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "RenderFixture.h"
#include "app/Game.h"
#include "features/Map/MapView.h"
#include "features/Map/WallView.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitSpawnerView.h"
#include "features/Unit/UnitView.h"
#include "installers/AppInstaller.h"
#include "support/DrawOnRequestBackend.h"
#include "support/GameWindow.h"
#include "support/TestSupport.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/RenderStats.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/TextRenderer.h"
#include "vosk/engine/Transform.h"

using Vosk::Engine::Camera;
using Vosk::Tests::CountAround;
using Vosk::Tests::Frame;
using Vosk::Tests::PixelTest;

namespace {

// The seeded fight the pictures are checked on, optionally driven by a scenario.
struct FightWindow : Vosk::Tests::GameWindow<Vosk::Tests::DrawOnRequestBackend> {
    explicit FightWindow(const std::string& script = "") : GameWindow({.seed = 3, .script = script}) {}
};

// Colour families as the lit scene shows them: the pale grounds of each half,
// the saturated team colours of units, cannons and the wall, the deep team
// colours of the texts.
bool PaleBlue(const glm::ivec4& p) { return p.z > 220 && p.x > 120 && p.x < 200 && p.y > 160 && p.y < 215; }
bool PalePink(const glm::ivec4& p) { return p.x > 220 && p.y > 140 && p.y < 200 && p.z > 130 && p.z < 190; }
bool TeamBlue(const glm::ivec4& p) { return p.z > 120 && p.z > p.x + 80 && p.x < 110; }
bool TeamRed(const glm::ivec4& p) { return p.x > 120 && p.x > p.z + 80 && p.y < 110; }
bool Near(const glm::ivec4& p, const glm::ivec3& c) {
    return std::abs(p.x - c.x) <= 14 && std::abs(p.y - c.y) <= 14 && std::abs(p.z - c.z) <= 14;
}
bool TextBlue(const glm::ivec4& p) { return Near(p, {20, 66, 184}); }
bool TextRed(const glm::ivec4& p) { return Near(p, {189, 31, 26}); }

// Units whose body shows their team's colour where the camera sees it.
int UnitsSeenIn(const Frame& frame, const std::vector<Vosk::Units::Runtime::Unit*>& units, const PixelTest& team) {
    int seen = 0;
    for (const Vosk::Units::Runtime::Unit* unit : units) {
        const Vosk::Units::Runtime::UnitView* view = unit->View();
        if (!view) continue;
        if (CountAround(frame, view->transform().Position() + glm::vec3(0.0f, 0.5f, 0.0f), 2, team) >= 5) ++seen;
    }
    return seen;
}

glm::vec3 PositionOf(const std::string& objectName) {
    Vosk::Engine::GameObject* object = Vosk::Engine::Scene::Current().Find(objectName);
    EXPECT_NE(object, nullptr) << objectName;
    return object ? object->transform().Position() : glm::vec3(0.0f);
}

}  // namespace

// Twenty seconds into a seeded fight, as a player sees it. The picture is kept
// as fight_lane.png beside the test for a person to look at.
TEST(FightRender, ASeededFightShowsTheLaneTheWallBothCannonsBothTeamsAndThePercentages) {
    FightWindow w;
    ASSERT_TRUE(w.Ready());
    Vosk::Tests::RunUntilDrawingOnlyTheLast(w, 20.0);
    const Frame frame = w.Picture("fight_lane.png");

    const glm::vec3 wall = w.Map().WallView()->transform().Position();
    const float laneSide = 7.6f;  // beside the cannons' reach, where no unit walks
    EXPECT_GT(CountAround(frame, {laneSide, 0.0f, wall.z - 3.0f}, 6, PaleBlue), 120) << "the player's half of the lane";
    EXPECT_GT(CountAround(frame, {laneSide, 0.0f, wall.z + 3.0f}, 6, PalePink), 120) << "the opponent's half";
    EXPECT_GT(CountAround(frame, wall + glm::vec3(-3.0f, 0.0f, 0.0f), 6, TeamBlue) +
                  CountAround(frame, wall + glm::vec3(-3.0f, 0.0f, 0.0f), 6, TeamRed),
              120)
        << "the wall, in the colour of the side that pushes";
    const glm::vec3 baseTop(0.0f, 0.7f, 0.0f);
    EXPECT_GT(CountAround(frame, w.Map().UnitSpawnerView()->transform().Position() + baseTop, 10, TeamBlue), 150)
        << "the player's cannon";
    EXPECT_GT(CountAround(frame, w.Map().EnemyUnitSpawnerView()->transform().Position() + baseTop, 8, TeamRed), 40)
        << "the opponent's cannon";
    EXPECT_GE(UnitsSeenIn(frame, w.Battle().PlayerUnits(), TeamBlue), 2);
    EXPECT_GE(UnitsSeenIn(frame, w.Battle().EnemyUnits(), TeamRed), 2);
    EXPECT_GT(CountAround(frame, PositionOf("EvalPlayerText"), 18, TextBlue), 60) << "the player's percentage";
    EXPECT_GT(CountAround(frame, PositionOf("EvalEnemyText"), 18, TextRed), 60) << "the opponent's percentage";
}

// The ground shows each side's colour up to the wall, wherever the wall has gone;
// the wall and its push text show the side that pushes it.
TEST(FightRender, TheGroundColoursFollowTheWallAndTheWallShowsWhoPushes) {
    FightWindow w("at 0.5 console setWallSpeed 40\nat 0.5 console spawnUnits 20\n");
    ASSERT_TRUE(w.Ready());
    Vosk::Tests::RunUntilDrawingOnlyTheLast(w, 5.0);
    const float wallZ = w.Map().WallView()->transform().Position().z;
    ASSERT_GT(wallZ, 2.0f) << "twenty more units should have pushed the wall towards the opponent";
    const Frame frame = w.Picture("fight_wall_moved.png");
    EXPECT_GT(CountAround(frame, {7.6f, 0.0f, wallZ - 1.5f}, 4, PaleBlue), 50);
    EXPECT_GT(CountAround(frame, {7.6f, 0.0f, wallZ + 1.5f}, 4, PalePink), 50);
    EXPECT_GT(CountAround(frame, {-3.0f, 0.0f, wallZ}, 6, TeamBlue), 120) << "the wall in the player's colour";
    EXPECT_GT(CountAround(frame, PositionOf("TotalPushPowerText"), 20, TextBlue), 40) << "the player's net push";
}

// A full lane still draws each kind of mesh in one instanced call: five hundred units
// cost no more calls than the handful on the lane before them (the screens' own calls
// are in both figures).
TEST(FightRender, FiveHundredUnitsOnTheFieldDrawInNoMoreCallsThanAHandful) {
    FightWindow w("at 1 console spawnUnits 250\nat 1 console spawnEnemyUnits 250\nat 1.1 key f3\n");
    ASSERT_TRUE(w.Ready());
    w.RunUntil(0.9);
    const int sparseFrame = Vosk::Engine::RenderStats::DrawCalls();
    int busiestFrame = 0;
    long fullestField = 0;
    w.RunUntil(2.0, [&] {
        const long units = static_cast<long>(w.Battle().PlayerUnits().size() + w.Battle().EnemyUnits().size());
        if (units < 500) return;
        fullestField = std::max(fullestField, units);
        busiestFrame = std::max(busiestFrame, Vosk::Engine::RenderStats::DrawCalls());
    });
    w.Picture("fight_full_lane.png");
    ASSERT_GE(fullestField, 500);
    // The overlay and unit kinds not yet on the sparse lane (grande tiers) may add a few.
    EXPECT_LE(busiestFrame, sparseFrame + 8) << "sparse lane: " << sparseFrame;
    EXPECT_TRUE(w.backend.StatsOverlayVisible()) << "the scripted F3 shows the overlay";
    const auto report = w.game->Report();
    EXPECT_GE(report["render"]["counters"]["units"].get<long>(), 500) << report["render"].dump();
    EXPECT_LE(report["render"]["drawCalls"].get<int>(), sparseFrame + 8);
}
